#pragma once

#include "dungeon/LevelBuilder.h"
#include "dungeon/TileMap.h"
#include "enemies/EnemyKind.h"
#include "scenes/SceneManagerMoveable.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

class AnimatedNode;
class DrawableNode;
class LevelBanner;
class MapEventStairs;
class TextNode;

namespace sf {
class RectangleShape;
}

// One dungeon level: the cave generated and dressed from the level's seed,
// stairs up on the start cell and down on the end cell, a chest that shows
// itself open once it gave its item, and wandering enemies that keep coming
// while the party is on the level, never more than a few at once and never
// where the party sees them appear. Once the party has arrived, the level
// says which one it is: in a banner at each arrival and beside the bars.
//
// The world tree: the ground (tile layers 0 and 1, then the ring at the
// party's feet), the figures, the animation layer, the tops (tile layers 2 to
// 4) drawn over the figures, and last the light the party carries.
class SceneManagerDungeon : public SceneManagerMoveable {
public:
    static constexpr float enemySpeed = 256.f;
    // Wanderers on a level at once; a spawn beyond them waits for the next timer.
    static constexpr int maxWanderers = 4;

    // Throws GenericException when the level cannot be built or its pictures
    // cannot be loaded.
    // The dungeon level decides the wanderers it brings and, on the last
    // level of the run's dungeon, the guardian by the down stairs and the
    // way out behind it.
    SceneManagerDungeon(sf::RenderTarget* target, int width, int height, int mapWidth,
                        int mapHeight, int seed, int dungeonLevel = 1);
    virtual ~SceneManagerDungeon();

    // Shows the level's name in the banner and beside the bars.
    void enterLevel(int level) override;
    // The figures, which way the party faces and when the next wanderer comes.
    std::string describeState() override;

    int getSeed() const;
    // The level's number; none before the party arrived on it.
    std::optional<int> getLevel() const;
    // "Level 3 of 5", as the banner and the label show it.
    std::string describeLevel() const;
    // Empty but on the last level, which says that it is the last.
    std::string describeLastLevel() const;
    LevelBanner* getBanner() const;
    // Beside the party's bars; empty before the party arrived.
    TextNode* getLevelLabel() const;
    int countWanderers() const;
    // The level the scene was made as.
    int getDungeonLevel() const;
    // Whether the guardian still stands by the down stairs (only on the
    // last level, while it has not been fought).
    bool isGuardianStanding() const;
    // Whether the down stairs lead out of the caves: on the last level, once
    // its guardian fell (or at once where it found no room to stand).
    bool isWayOutOpen() const;
    // Whether the party's figure is drawn facing left (mirrored) or right.
    bool isPartyFacingLeft() const;
    // Seconds left until the next wandering enemy comes.
    float getSpawnTimer() const;
    // Where the chest stands; nothing on a level without room for it.
    std::optional<MapRoom::Cell> getChestCell() const;
    // One of the five tile layers as drawn.
    const TileMap& getTileMap(unsigned layer) const;
    Node* getGroundLayer() const;
    Node* getFiguresLayer() const;
    Node* getTopLayer() const;

protected:
    void onUpdate() override;

    // A wandering enemy in another room than the party's and out of its
    // view, unless the level holds its most already; and the time until the
    // next one either way.
    void spawnEnemy();
    // How many wanderers the level holds at most (maxWanderers unless
    // changed): a benchmark crowds a level beyond the game's limit.
    void setWandererLimit(int limit);
    void spawnChest();

private:
    void buildLevel(int mapWidth, int mapHeight);
    void buildWorldTree();
    void buildLevelSigns();
    void showLevelLabel();
    void keepBannerOffParty();
    void showChestOpened(int x, int y);
    // The party's figure turns to the side it last walked to.
    void turnPartyFigure();
    AnimatedNode* addFigure(int textureId);
    AnimatedNode* addFigure(const EnemyKind::MapFigure& figure);
    bool isLastLevel() const;
    void placeGuardian();
    void openWayOut(MapEventStairs& stairs);
    void leaveCaves();
    // On the first level, while nobody wears anything, the first wanderer in
    // view brings a word on the bag and where to put its pieces on.
    void tellOfTheBag();
    // The party's figure, with the ring at its feet and the light it carries.
    void showParty(AnimatedNode* figure);
    void placeOnCell(Node* figure, int x, int y);
    std::optional<MapRoom::Cell> chooseEnemyCell();
    std::optional<MapRoom::Cell> farthestCellFrom(const MapRoom::Cell& from);
    // Whether a figure standing on the cell would show in the camera's view.
    bool isCellInView(const MapRoom::Cell& cell) const;
    MapRoom::Cell getPartyCell();
    int roomAt(const MapRoom::Cell& cell);
    void restartSpawnTimer();
    // Announces a wanderer that came into view since the last frame.
    void watchWanderers();

    int seed;
    int dungeonLevel;
    bool guardianPlaced;
    bool bagTold;
    std::unique_ptr<LevelBuilder> builder;
    float spawnTimer;
    int wandererLimit;
    std::array<TileMap*, MapFillDungeon::LayerCount> tileMaps;
    std::array<DrawableNode*, MapFillDungeon::LayerCount> tileNodes;
    Node* groundLayer;
    Node* figuresLayer;
    Node* topLayer;
    std::optional<MapRoom::Cell> chestCell;
    AnimatedNode* partyFigure;
    std::optional<int> level;
    LevelBanner* banner;
    // The label's box is its parent: both are placed by the box's transform.
    sf::RectangleShape* levelLabelShape;
    DrawableNode* levelLabelBox;
    TextNode* levelLabel;
    // None before the first frame on the level.
    std::optional<int> wanderersInView;
};
