#pragma once

#include "Canvas.h"

#include <string>
#include <vector>

// The tile sheet "TileMap.png": 32 tiles of 32 pixels to a row, 30 rows.
namespace art::tiles {

constexpr int TileSize = 32;
constexpr int TilesPerRow = 32;
constexpr int SheetRows = 30;

struct UsedTile {
    int index;
    std::string name;
};

// Every index the map filling draws, in sheet order.
const std::vector<UsedTile>& usedTiles();

// The picture of one used tile.
Canvas drawTile(int index);

Canvas tileSheet();

} // namespace art::tiles
