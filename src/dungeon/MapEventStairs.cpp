#include "dungeon/MapEventStairs.h"

#include "core/GameController.h"

MapEventStairs::MapEventStairs(bool goesDown, int x, int y)
    : MapEventTile(true, x, y, true), goesDown(goesDown) {}

MapEventStairs::~MapEventStairs() = default;

void MapEventStairs::trigger() {
    if (goesDown) {
        GameController::getInstance().descendLevel();
    } else {
        GameController::getInstance().ascendLevel();
    }
}

bool MapEventStairs::isGoingDown() const {
    return goesDown;
}
