/*
 * Reuses the wandering enemy's battle but replaces its contact test with one that never walks.
 * That is why the base can be given no map and a speed of zero: the code that would use them is
 * not reached.
 */
#include "dungeon/MapEventGuardian.h"

#include "dungeon/Map.h"
#include "scenegraph/Node.h"

#include <utility>

MapEventGuardian::MapEventGuardian(Node* node, Encounter encounter)
    : MapEventEnemy(nullptr, node, 0.f, std::move(encounter)) {}

MapEventGuardian::~MapEventGuardian() = default;

bool MapEventGuardian::checkTrigger(const sf::FloatRect& partyBounds, int /*facing*/,
                                    float /*dt*/) {
    return getNode() != nullptr && overlaps(getNode()->getGlobalBounds(), partyBounds);
}

std::optional<MapEventGuardian::Cell> MapEventGuardian::chooseCell(const Map& map) {
    // Up, right, down, left: the party's facing order.
    const Cell steps[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    for (const Cell& step : steps) {
        // A neighbour off the map needs no test of its own: with endX 0, the left one has x -1,
        // which becomes a huge unsigned number and counts as blocked.
        const int x = map.endX + step.first;
        const int y = map.endY + step.second;
        const bool start = x == map.startX && y == map.startY;
        if (!start && !map.isBlocked(static_cast<unsigned>(x), static_cast<unsigned>(y))) {
            return Cell(x, y);
        }
    }
    return std::nullopt;
}
