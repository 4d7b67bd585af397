#pragma once

#include "dungeon/Map.h"
#include "dungeon/MapEvent.h"
#include "scenes/SceneManager.h"

#include <memory>
#include <vector>

// A scene with a map on which the party's figure walks under the arrow keys:
// whole steps only (a step into a wall is not taken at all), a camera that
// follows the figure but stops at the map's edges, the map events that react
// to the party, the game menu on Cancel and a level-up on the L key.
class SceneManagerMoveable : public SceneManager {
public:
    // Pixels per second on each axis.
    static constexpr float walkSpeed = 256.f;
    enum Facing { Up = 0, Right = 1, Down = 2, Left = 3 };

    SceneManagerMoveable(sf::RenderTarget* target, int width, int height, unsigned mapWidth,
                         unsigned mapHeight);
    virtual ~SceneManagerMoveable();

    Map& getMap();
    // The party's figure; its bounding box is the feet box that collides.
    Node* getPartyNode() const;
    // Where the party and every wanderer stand.
    std::string describeState() override;
    int getFacing() const;
    const std::vector<std::unique_ptr<MapEvent>>& getEvents() const;
    // The map events get the context's signals too.
    void setContext(const Context* context) override;

protected:
    void onUpdate() override;

    // Puts the camera on the party's feet box, within the map's edges.
    void cameraFollow();
    // The figure lives in the world tree, which owns it.
    void setPartyNode(Node* node);
    MapEvent* addEvent(std::unique_ptr<MapEvent> event);

private:
    sf::Vector2f readWalkStep(float dt);
    void updateFacing();
    void openGameMenuOnCancel();
    void runEvents(const sf::FloatRect& partyBounds, float dt);
    void levelUpWhileHeld();
    void move(const sf::FloatRect& partyBounds, const sf::Vector2f& step);

    Map map;
    Node* partyNode;
    int facing;
    std::vector<std::unique_ptr<MapEvent>> events;
    int cameraMinX;
    int cameraMinY;
    int cameraMaxX;
    int cameraMaxY;
};
