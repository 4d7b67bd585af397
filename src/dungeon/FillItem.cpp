/*
 * Decides whether an object fits a map cell and writes its tiles there. place does not test the
 * cell again, so canPlace has to be asked first, with the same cell and layers.
 */
#include "dungeon/FillItem.h"

#include "dungeon/Map.h"
#include "dungeon/TileMap.h"

FillItem::FillItem(int tile, int weight, bool passable, int placement, int wallRule)
    : tile(tile), weight(weight), placement(placement), passable(passable), wallRule(wallRule) {}

FillItem::~FillItem() = default;

int FillItem::getTile() const {
    return tile;
}

int FillItem::getWeight() const {
    return weight;
}

bool FillItem::isPassable() const {
    return passable;
}

int FillItem::getPlacement() const {
    return placement;
}

int FillItem::getWallRule() const {
    return wallRule;
}

bool FillItem::hasUpperHalf() const {
    return placement == TallOnFloor || placement == OnWall;
}

bool FillItem::canPlace(const Map& map, int x, int y, int layerA, int layerB) const {
    // The end cell is kept as free as the start cell, or an object there
    // would block the way down.
    if (map.isStartOrEnd(x, y)) {
        return false;
    }
    switch (placement) {
    case OnFloor:
        return map.getTile(x, y) == Map::Floor && map.getLayerTile(x, y, layerA) == 0 &&
               acceptsWalls(map, x, y);
    case TallOnFloor:
        // The cell above must be free on layer B, because place puts the upper half there.
        return map.getLayerTile(x, y - 1, layerB) == 0 && map.getTile(x, y) == Map::Floor &&
               map.getLayerTile(x, y, layerA) == 0 && acceptsWalls(map, x, y);
    case OnWall:
        // The wall rule is not asked for hangings; it applies to floor objects only.
        return map.getTile(x, y) == Map::Wall && map.getTile(x, y + 1) != Map::Wall &&
               map.getLayerTile(x, y, layerB) == 0 && map.getLayerTile(x, y - 1, layerB) == 0;
    default:
        // The placement is a plain int, and a value outside the enum, such as 1, never fits.
        return false;
    }
}

void FillItem::place(Map& map, int x, int y, int layerA, int layerB, int layerC) const {
    // The upper half sits one row higher in the tile sheet: with 16 tiles per row, tile 40 would
    // have it at 24.
    const int above = tile - static_cast<int>(TileMap::getTilesPerRow());
    map.setLayerTile(x, y, tile, layerA);
    if (placement == TallOnFloor) {
        map.setLayerTile(x, y - 1, above, layerB);
    } else if (placement == OnWall) {
        map.setLayerTile(x, y - 1, above, layerC);
    }
    const bool inside = x >= 0 && y >= 0 && static_cast<unsigned>(x) < map.getWidth() &&
                        static_cast<unsigned>(y) < map.getHeight();
    if (!passable && placement != OnWall && inside) {
        // The cell is no longer Floor, so canPlace refuses it to later floor objects.
        map.setTile(x, y, Map::Occupied);
    }
}

bool FillItem::acceptsWalls(const Map& map, int x, int y) const {
    int walls = 0;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            walls += map.getTile(x + dx, y + dy) == Map::Wall ? 1 : 0;
        }
    }
    // A floor cell along a straight wall counts three and one in a corner five, so both pass. One
    // or two walls fail under either rule, and none passes only with rule 0.
    return walls >= 3 || (wallRule == 0 && walls == 0);
}
