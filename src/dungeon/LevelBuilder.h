#pragma once

#include "dungeon/MapFillDungeon.h"
#include "dungeon/MapGenerator.h"
#include "dungeon/MapRoom.h"

#include <SFML/Graphics/Color.hpp>

#include <optional>

class Map;
class TileMap;

// Builds a dungeon level's ground on a map, the one way the game, the level
// preview and the benchmarks build it: the generator (which re-seeds the
// game's random sequence with the level's seed), the rooms, the start and the
// end, the four fill passes, the stairs and, on request, the chest, all
// written into the map's five tile layers.
class LevelBuilder {
public:
    // Gives the map its five empty tile layers and re-seeds the random
    // sequence. The map must outlive the builder.
    LevelBuilder(Map& map, int seed);
    virtual ~LevelBuilder();

    LevelBuilder(const LevelBuilder&) = delete;
    LevelBuilder& operator=(const LevelBuilder&) = delete;

    // Terrain (by size), rooms, start and end; then the dressing and the
    // stairs. Throws GenericException when the level has no room for the stairs.
    void build();
    // Where the level's chest stands: a random room cell, drawn again (a few
    // times at most) while the chest could not be seen there (see
    // canShowChestAt), then the first room cell where it could; failing
    // that, the first open cell off the stairs that nothing covers, where the
    // chest stands without blocking. Nothing on a level without such a cell.
    std::optional<MapRoom::Cell> chooseChestCell();
    // Chooses the chest's cell and puts the chest's tiles there; the cell,
    // or nothing.
    std::optional<MapRoom::Cell> addChest();
    // The chest's tiles on a cell: an obstacle where the filler allows one,
    // else a passable chest, so that the chest is always seen where it is.
    void placeChest(int x, int y);
    // Whether the chest would be drawn at the open cell as an obstacle, off
    // the stairs, cutting no passage, and with no picture drawn over it.
    bool canShowChestAt(const MapRoom::Cell& cell) const;

    MapGenerator& getGenerator();
    MapFillDungeon& getFiller();

    // The colour a layer is drawn with: white, and see-through for the wall tops.
    static sf::Color getLayerColour(unsigned layer);
    // Loads a tile map from one of the map's five layers, with its colour.
    static void loadTileMap(const Map& map, TileMap& tileMap, unsigned layer);

private:
    // The first open room cell, in room and cell order, that suits; or nothing.
    template <typename Suits> std::optional<MapRoom::Cell> firstOpenRoomCell(Suits suits) const;

    Map& map;
    MapGenerator generator;
    MapFillDungeon filler;
};
