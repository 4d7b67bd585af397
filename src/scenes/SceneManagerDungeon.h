#pragma once

#include "dungeon/LevelBuilder.h"
#include "dungeon/TileMap.h"
#include "scenes/SceneManagerMoveable.h"

#include <array>
#include <memory>
#include <optional>

class AnimatedNode;

// One dungeon level: the cave generated and dressed from the level's seed,
// stairs up on the start cell and down on the end cell, a chest, and
// wandering enemies that keep coming while the party is on the level.
//
// The world tree: the ground (tile layers 0 and 1, then the ring at the
// party's feet), the figures, the animation layer, the tops (tile layers 2 to
// 4) drawn over the figures, and last the light the party carries.
class SceneManagerDungeon : public SceneManagerMoveable {
public:
    static constexpr float enemySpeed = 256.f;

    // Throws GenericException when the level cannot be built or its pictures
    // cannot be loaded.
    SceneManagerDungeon(sf::RenderTarget* target, int width, int height, int mapWidth,
                        int mapHeight, int seed);
    virtual ~SceneManagerDungeon();

    int getSeed() const;
    // Seconds left until the next wandering enemy comes.
    float getSpawnTimer() const;
    // Where the chest stands; nothing on a level without room for it.
    std::optional<MapRoom::Cell> getChestCell() const;
    Node* getGroundLayer() const;
    Node* getFiguresLayer() const;
    Node* getTopLayer() const;

protected:
    void onUpdate() override;

    // A wandering enemy in another room than the party's, and the time until
    // the next one.
    void spawnEnemy();
    void spawnChest();

private:
    void buildLevel(int mapWidth, int mapHeight);
    void buildWorldTree();
    AnimatedNode* addFigure(int textureId);
    // The party's figure, with the ring at its feet and the light it carries.
    void showParty(AnimatedNode* figure);
    void placeOnCell(Node* figure, int x, int y);
    std::optional<MapRoom::Cell> chooseEnemyCell();
    std::optional<MapRoom::Cell> farthestCellFrom(const MapRoom::Cell& from);
    MapRoom::Cell getPartyCell();
    int roomAt(const MapRoom::Cell& cell);
    void restartSpawnTimer();
    // Announces a wanderer that came into view since the last frame.
    void watchWanderers();

    int seed;
    std::unique_ptr<LevelBuilder> builder;
    float spawnTimer;
    std::array<TileMap*, MapFillDungeon::LayerCount> tileMaps;
    Node* groundLayer;
    Node* figuresLayer;
    Node* topLayer;
    std::optional<MapRoom::Cell> chestCell;
    // None before the first frame on the level.
    std::optional<int> wanderersInView;
};
