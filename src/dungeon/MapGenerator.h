#pragma once

#include "dungeon/MapRoom.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class DigOutlook;
class Map;
class RegionGrid;
class RoomBasins;

// Turns an empty map into a cave level: a cellular automaton grows the terrain,
// all floor is connected into one region, the floor is split into numbered
// rooms with their contacts, and the start and end cells are picked. Every
// random choice comes from the game's random sequence, which the generator
// re-seeds, so the seed fixes the level.
//
// Use, in this order: generate (or generateLarge for maps over 200 cells a
// side), findRooms, placeStartAndEnd; then getRandomRoomCell at will.
class MapGenerator {
public:
    // Re-seeds the game's random sequence. The map must outlive the
    // generator. A seed of 0 stands for the current time in seconds.
    MapGenerator(Map& map, int seed);
    virtual ~MapGenerator();

    void generate(float wallChance);
    void generateLarge(float wallChance);
    void findRooms();
    // Start and end on open floor of two different leaf rooms when there are
    // two; throws GenericException when no position can be found.
    void placeStartAndEnd();
    // An open floor cell of a random room. A room left without open cells is
    // passed over for the next one in number order that has one; throws
    // GenericException when no room has an open cell.
    MapRoom::Cell& getRandomRoomCell();

    // The cave of a dungeon level, start to finish: generateLarge for maps
    // over 200 cells a side, generate otherwise (wall chance 0.45 either way),
    // then findRooms and placeStartAndEnd.
    void generateLevel();

protected:
    // The automaton and its parts, open to tests.
    void randomFill(float wallChance);
    // One generation: a cell becomes a wall when its wall count (3 by 3,
    // outside cells included) is below lower or above upper, or equals one of
    // them and a random fraction is below chance.
    void applyRule(int upper, int lower, float chance, bool keepWalls);
    void closeGaps();
    // Joins every floor region to one main region by digging (with tunnels
    // through the rock, or else a wall cell at a time). Finishes when at most
    // `tolerance` floor cells are left unjoined, or when no dig could change
    // anything any more; the floor left unjoined turns back into wall.
    void connectRegions(bool tunnel, int tolerance);
    // One digging attempt from an unjoined floor cell; whether it changed anything.
    bool digFrom(RegionGrid& work, int x, int y, bool tunnel);

private:
    using Cell = std::pair<int, int>;

    int drawX() const;
    int drawY() const;
    bool isInterior(int x, int y) const;
    int countWalls(const std::vector<unsigned char>& walls, int x, int y) const;

    Cell chooseMainRegion(RegionGrid& work);
    std::optional<Cell> findDigEnd(const RegionGrid& work, int x, int y, int dx, int dy,
                                   bool tunnel) const;
    void openWall(RegionGrid& work, int x, int y);
    void carveTunnel(RegionGrid& work, Cell end, int dx, int dy);
    // Whether to stop waiting for a dig that changes the grid, after `idle`
    // rounds without one.
    bool isHopeless(DigOutlook& outlook, int unjoined, std::int64_t idle) const;
    void wallUnjoined(RegionGrid& work);

    void connectNeighbouringRooms(const RoomBasins& basins);
    void pickStartAndEndRooms(MapRoom*& start, MapRoom*& end);
    bool hasOpenCell(const MapRoom& room) const;

    int width;
    int height;
    Map* map;
};
