/*
 * Reacts to contact only while the stairs lead somewhere, and on the action either changes the
 * level or leaves the caves. The way out counts only for down stairs that the controller refuses,
 * so an ordinary descent takes precedence. The event is never marked done or triggered, which
 * keeps the stairs usable.
 */
#include "dungeon/MapEventStairs.h"

#include "core/GameController.h"

#include <utility>

MapEventStairs::MapEventStairs(bool goesDown, int x, int y)
    : MapEventTile(true, x, y, true), goesDown(goesDown) {}

MapEventStairs::~MapEventStairs() = default;

bool MapEventStairs::checkTrigger(const sf::FloatRect& partyBounds, int facing, float dt) {
    return MapEventTile::checkTrigger(partyBounds, facing, dt) && !leadsNowhere();
}

bool MapEventStairs::leadsNowhere() const {
    return !GameController::getInstance().canTakeStairs(goesDown) && !isWayOutOpen();
}

void MapEventStairs::setWayOut(std::function<bool()> isOpen, std::function<void()> leaveCaves) {
    wayOut = std::move(isOpen);
    leave = std::move(leaveCaves);
}

bool MapEventStairs::isWayOutOpen() const {
    // The callback is tested for being set before it is called, so stairs without a way out simply
    // report it closed.
    return goesDown && wayOut && wayOut() && !GameController::getInstance().canTakeStairs(true);
}

void MapEventStairs::trigger() {
    GameController& controller = GameController::getInstance();
    if (isWayOutOpen()) {
        announce(GameSignal::StairsTaken);
        if (leave) {
            leave();
        }
        return;
    }
    // The controller may leave the level as it is, so success is read from the level number: if it
    // is 1 before and after, no signal goes out.
    const int levelBefore = controller.getDungeonLevel();
    if (goesDown) {
        controller.descendLevel();
    } else {
        controller.ascendLevel();
    }
    // Stairs past the last level, or up from the first, lead nowhere.
    if (controller.getDungeonLevel() != levelBefore) {
        announce(GameSignal::StairsTaken);
    }
}

bool MapEventStairs::isGoingDown() const {
    return goesDown;
}
