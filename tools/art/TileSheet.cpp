/*
 * Builds the tile sheet from one list of used indices: each listed index is drawn by the terrain
 * or the prop code, then placed in the cell its number gives. A tile missing from the list never
 * reaches the sheet, even if it can be drawn.
 */
#include "TileSheet.h"

#include "PropTiles.h"
#include "TerrainTiles.h"

#include <stdexcept>

namespace art::tiles {

// Built on the first call and shared by reference afterwards. The two halves of a tall prop are 32
// apart, one full row, so torch 514 (row 16, column 2) stands right above 546 (row 17, column 2).
const std::vector<UsedTile>& usedTiles() {
    static const std::vector<UsedTile> tiles = {
        {1, "floor"},
        {2, "floor, edge above and below"},
        {3, "floor, edge left and right"},
        {4, "floor, outer corners"},
        {5, "floor, inner corners"},
        {256, "wall face, lower"},
        {257, "wall face, lower, ends"},
        {258, "wall face, upper"},
        {259, "wall face, upper, ends"},
        {288, "rock top"},
        {289, "rock top, edge above and below"},
        {290, "rock top, edge left and right"},
        {291, "rock top, outer corners"},
        {292, "rock top, inner corners"},
        {512, "boulder"},
        {514, "torch, upper"},
        {515, "chains, upper"},
        {516, "rune, upper"},
        {517, "roots, upper"},
        {518, "banner, upper"},
        {519, "cobweb, upper"},
        {544, "bones"},
        {546, "torch, lower"},
        {547, "chains, lower"},
        {548, "rune, lower"},
        {549, "roots, lower"},
        {550, "banner, lower"},
        {551, "cobweb, lower"},
        {576, "stalagmite"},
        {578, "crystals"},
        {579, "mushrooms"},
        {608, "standing stone, upper"},
        {640, "standing stone, lower"},
        {896, "stairs up"},
        {897, "stairs down"},
        {928, "chest"},
        {929, "chest, opened"},
    };
    return tiles;
}

Canvas drawTile(int index) {
    if (index >= 1 && index <= 5) {
        return terrain::floorTile(index - 1);
    }
    // Wall faces take the sheet index itself, while floor and rock top take a case counted from 0.
    if (index >= 256 && index <= 259) {
        return terrain::wallFaceTile(index);
    }
    if (index >= 288 && index <= 292) {
        return terrain::rockTopTile(index - 288);
    }
    // Any index outside the terrain ranges ends up here, listed or not.
    return props::propTile(index);
}

Canvas tileSheet() {
    Canvas sheet(TilesPerRow * TileSize, SheetRows * TileSize);
    for (const UsedTile& tile : usedTiles()) {
        const Canvas picture = drawTile(tile.index);
        // One blank picture stops the whole sheet, so a listed index without a drawing cannot pass
        // unnoticed.
        if (picture.isBlank()) {
            throw std::logic_error("tile " + std::to_string(tile.index) + " draws nothing");
        }
        // Remainder gives the column, quotient the row: 897 is column 1, row 28, so pixel (32,
        // 896). Indices must stay below 960 to fit the 30 rows.
        sheet.draw(picture, (tile.index % TilesPerRow) * TileSize,
                   (tile.index / TilesPerRow) * TileSize);
    }
    return sheet;
}

} // namespace art::tiles
