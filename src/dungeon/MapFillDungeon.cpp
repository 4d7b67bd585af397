#include "dungeon/MapFillDungeon.h"

#include "dungeon/Map.h"

MapFillDungeon::MapFillDungeon(Map& map) : MapFill(map) {
    groups.resize(4);
    groups[0] = {FillItem(896, 1, true, 0, 0)};
    groups[1] = {FillItem(897, 1, true, 0, 0)};
    groups[2] = {
        FillItem(512, 50, false, 0, 0), FillItem(544, 40, true, 0, 0),
        FillItem(576, 50, false, 0, 0), FillItem(640, 50, false, 2, 0),
        FillItem(546, 20, true, 3, 0),  FillItem(547, 20, true, 3, 0),
        FillItem(548, 5, true, 3, 0),   FillItem(549, 20, true, 3, 0),
        FillItem(550, 20, true, 3, 0),  FillItem(551, 20, true, 3, 0),
        FillItem(578, 50, false, 0, 2), FillItem(579, 50, false, 0, 2),
    };
    groups[3] = {FillItem(928, 1, false, 0, 0)};
}

MapFillDungeon::~MapFillDungeon() = default;

void MapFillDungeon::fill(int pass, int layerA, int layerB, int layerC) {
    switch (pass) {
    case 0:
        fillFloor(layerA);
        break;
    case 1:
        fillWallFaces(layerA, layerB);
        break;
    case 2:
        fillWallTops(layerA);
        break;
    default:
        placeRandomItems(layerA, layerB, layerC, 2, width * height / 20);
        break;
    }
}

void MapFillDungeon::dressLevel() {
    fill(0, 0, -1, -1);
    fill(1, 0, 3, -1);
    fill(2, 3, -1, -1);
    fill(3, 1, 2, 4);
    placeItemAt(1, 2, 4, 0, map->startX, map->startY);
    placeItemAt(1, 2, 4, 1, map->endX, map->endY);
}
