/*
 * Ties an event to the pixel rectangle of one cell and compares the party's box with it. Walk-on
 * events use the box as it is; the others use it moved one cell ahead.
 */
#include "dungeon/MapEventTile.h"

#include "dungeon/TileMap.h"

namespace {

// The party's box one cell further in the facing direction: what it reaches.
sf::FloatRect reach(sf::FloatRect bounds, int facing) {
    const float cell = static_cast<float>(TileMap::getTileSize());
    switch (facing) {
    case 0:
        bounds.top -= cell;
        break;
    case 1:
        bounds.left += cell;
        break;
    case 2:
        bounds.top += cell;
        break;
    case 3:
        bounds.left -= cell;
        break;
    default:
        // An unknown facing leaves the box where it is.
        break;
    }
    return bounds;
}

} // namespace

MapEventTile::MapEventTile(bool requiresAction, int x, int y, bool walkOn)
    : MapEvent(requiresAction), walkOn(walkOn), cellX(x), cellY(y) {
    const float cell = static_cast<float>(TileMap::getTileSize());
    area = sf::FloatRect(cell * static_cast<float>(x), cell * static_cast<float>(y), cell, cell);
}

MapEventTile::~MapEventTile() = default;

bool MapEventTile::checkTrigger(const sf::FloatRect& partyBounds, int facing, float /*dt*/) {
    // If tiles were 32 pixels, a chest in row 2 would span 64 to 96. A box from 100 to 120 below
    // it, facing up, moves to 68 to 88 and overlaps.
    return overlaps(walkOn ? partyBounds : reach(partyBounds, facing), area);
}

int MapEventTile::getCellX() const {
    return cellX;
}

int MapEventTile::getCellY() const {
    return cellY;
}

const sf::FloatRect& MapEventTile::getArea() const {
    return area;
}
