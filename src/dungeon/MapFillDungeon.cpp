/*
 * Sets up the four item groups the base class chooses from, ties each pass number to one of its
 * fill methods, and dresses a level by running the passes in order before setting the stairs. The
 * map holds the tiles, so later calls such as opening a chest find their picture by reading it
 * back. dressLevel needs the start and end cells already set on the map.
 */
#include "dungeon/MapFillDungeon.h"

#include "dungeon/Map.h"

MapFillDungeon::MapFillDungeon(Map& map) : MapFill(map) {
    groups.resize(4);
    // Passable, as the third argument says, because placeItemAt puts no impassable item on the
    // start or end cell, which is just where the stairs go.
    groups[UpStairs] = {FillItem(896, 1, true, 0, 0)};
    groups[DownStairs] = {FillItem(897, 1, true, 0, 0)};
    groups[Decorations] = {
        FillItem(512, 50, false, 0, 0), FillItem(544, 40, true, 0, 0),
        FillItem(576, 50, false, 0, 0), FillItem(640, 50, false, 2, 0),
        FillItem(546, 20, true, 3, 0),  FillItem(547, 20, true, 3, 0),
        FillItem(548, 5, true, 3, 0),   FillItem(549, 20, true, 3, 0),
        FillItem(550, 20, true, 3, 0),  FillItem(551, 20, true, 3, 0),
        FillItem(578, 50, false, 0, 2), FillItem(579, 50, false, 0, 2),
    };
    groups[Chest] = {FillItem(chestTile, 1, false, 0, 0)};
}

MapFillDungeon::~MapFillDungeon() = default;

void MapFillDungeon::fill(int pass, int layerA, int layerB, int layerC) {
    switch (pass) {
    case FloorPass:
        fillFloor(layerA);
        break;
    case WallFacePass:
        fillWallFaces(layerA, layerB);
        break;
    case WallTopPass:
        fillWallTops(layerA);
        break;
    default:
        // An 80 by 50 map asks for 4000 / 20 = 200 decorations.
        placeRandomItems(layerA, layerB, layerC, Decorations, width * height / 20);
        break;
    }
}

void MapFillDungeon::dressLevel() {
    const int none = -1;
    fill(FloorPass, GroundLayer, none, none);
    fill(WallFacePass, GroundLayer, WallTopLayer, none);
    fill(WallTopPass, WallTopLayer, none, none);
    fill(DecorationPass, ObjectLayer, ObjectTopLayer, HangingLayer);
    placeObject(UpStairs, map->startX, map->startY);
    placeObject(DownStairs, map->endX, map->endY);
}

void MapFillDungeon::placeObject(Group group, int x, int y) {
    placeItemAt(ObjectLayer, ObjectTopLayer, HangingLayer, group, x, y);
}

void MapFillDungeon::placeObjectWithoutBlocking(Group group, int x, int y) {
    const FillItem& item = chooseItem(group);
    // The copy differs from the chosen item only in its third argument; placing it directly skips
    // the passage test of placeItemAt.
    const FillItem passable(item.getTile(), item.getWeight(), true, item.getPlacement(),
                            item.getWallRule());
    passable.place(*map, x, y, ObjectLayer, ObjectTopLayer, HangingLayer);
}

void MapFillDungeon::showChestOpened(int x, int y) {
    // A cell outside the map (negative ones too) reads as empty.
    const auto cellX = static_cast<unsigned>(x);
    const auto cellY = static_cast<unsigned>(y);
    // An opened chest shows the other tile, so a second call changes nothing.
    if (map->getLayerTile(cellX, cellY, ObjectLayer) == chestTile) {
        map->setLayerTile(cellX, cellY, openedChestTile, ObjectLayer);
    }
}

bool MapFillDungeon::isUnderTopPicture(int x, int y) const {
    return map->getLayerTile(x, y, ObjectTopLayer) != 0 ||
           map->getLayerTile(x, y, HangingLayer) != 0;
}
