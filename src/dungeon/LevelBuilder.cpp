/*
 * Runs a generator and then a filler over one shared map, in that order because the dressing
 * depends on the terrain. The constructor appends the tile layers, so they exist before anything
 * is filled. The chest is a separate step after the build: one method picks a cell from the map's
 * rooms, and the placing method asks the filler again whether the chest may block there.
 */
#include "dungeon/LevelBuilder.h"

#include "dungeon/Map.h"
#include "dungeon/TileMap.h"

namespace {

// Unsigned, for the map's layer count.
const unsigned layerCount = MapFillDungeon::LayerCount;
const sf::Uint8 wallTopAlpha = 220;
// Enough for any real level: a draw is refused on the stairs and where an
// obstacle would cut a passage, which whole rooms of corridor can do.
const int chestDraws = 16;

} // namespace

LevelBuilder::LevelBuilder(Map& map, int seed) : map(map), generator(map, seed), filler(map) {
    map.setLayerCount(layerCount);
}

LevelBuilder::~LevelBuilder() = default;

void LevelBuilder::build() {
    generator.generateLevel();
    filler.dressLevel();
}

std::optional<MapRoom::Cell> LevelBuilder::chooseChestCell() {
    // Sixteen failed draws do not prove that no cell suits, which is why an ordered search over
    // the rooms follows.
    for (int draw = 0; draw < chestDraws; ++draw) {
        const MapRoom::Cell cell = generator.getRandomRoomCell();
        if (canShowChestAt(cell)) {
            return cell;
        }
    }
    if (const auto cell =
            firstOpenRoomCell([this](const MapRoom::Cell& c) { return canShowChestAt(c); })) {
        return cell;
    }
    return firstOpenRoomCell([this](const MapRoom::Cell& c) {
        return !map.isStartOrEnd(c.first, c.second) && !filler.isUnderTopPicture(c.first, c.second);
    });
}

bool LevelBuilder::canShowChestAt(const MapRoom::Cell& cell) const {
    const auto [x, y] = cell;
    // The stairs are tested here as well because takesGroupAt accepts passable objects on any
    // cell, the start and the end included.
    return !map.isStartOrEnd(x, y) && filler.takesGroupAt(MapFillDungeon::Chest, x, y) &&
           !filler.isUnderTopPicture(x, y);
}

template <typename Suits>
std::optional<MapRoom::Cell> LevelBuilder::firstOpenRoomCell(Suits suits) const {
    for (const auto& room : map.getRooms()) {
        for (const MapRoom::Cell& cell : room.second.getCells()) {
            // The map holds its rooms by ascending number, so the search order is fixed. The Floor
            // test passes over occupied cells.
            if (map.getTile(cell.first, cell.second) == Map::Floor && suits(cell)) {
                return cell;
            }
        }
    }
    return std::nullopt;
}

std::optional<MapRoom::Cell> LevelBuilder::addChest() {
    const std::optional<MapRoom::Cell> cell = chooseChestCell();
    if (cell) {
        placeChest(cell->first, cell->second);
    }
    return cell;
}

void LevelBuilder::placeChest(int x, int y) {
    // The answer covers every item of the group, so it holds whichever one is placed.
    if (filler.takesGroupAt(MapFillDungeon::Chest, x, y)) {
        filler.placeObject(MapFillDungeon::Chest, x, y);
    } else {
        filler.placeObjectWithoutBlocking(MapFillDungeon::Chest, x, y);
    }
}

MapGenerator& LevelBuilder::getGenerator() {
    return generator;
}

MapFillDungeon& LevelBuilder::getFiller() {
    return filler;
}

sf::Color LevelBuilder::getLayerColour(unsigned layer) {
    return sf::Color(255, 255, 255, layer == MapFillDungeon::WallTopLayer ? wallTopAlpha : 255);
}

void LevelBuilder::loadTileMap(const Map& map, TileMap& tileMap, unsigned layer) {
    map.loadTileMap(tileMap, layer, getLayerColour(layer));
}
