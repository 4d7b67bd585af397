#include "dungeon/LevelBuilder.h"

#include "dungeon/Map.h"
#include "dungeon/TileMap.h"

namespace {

// Unsigned, for the map's layer count.
const unsigned layerCount = MapFillDungeon::LayerCount;
const sf::Uint8 wallTopAlpha = 220;

} // namespace

LevelBuilder::LevelBuilder(Map& map, int seed) : map(map), generator(map, seed), filler(map) {
    map.setLayerCount(layerCount);
}

LevelBuilder::~LevelBuilder() = default;

void LevelBuilder::build() {
    generator.generateLevel();
    filler.dressLevel();
}

void LevelBuilder::placeChest(int x, int y) {
    filler.placeObject(MapFillDungeon::Chest, x, y);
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
