#pragma once

#include "dungeon/Map.h"
#include "dungeon/MapRoom.h"

#include <optional>

#include <string>

// A level generated and dressed the way a dungeon level does it: generation
// by size, rooms, start and end, the four fill passes, the stairs and the chest.
class PreviewLevel {
public:
    // Throws GenericException when the level has no room for the stairs. The
    // generator's progress lines go to std::cout.
    PreviewLevel(unsigned width, unsigned height, int seed);

    const Map& getMap() const;
    // The terrain, one row per line, top row first, then the room count and
    // the start, end and chest cells.
    std::string describe() const;

private:
    char symbolAt(int x, int y) const;

    Map map;
    std::optional<MapRoom::Cell> chest;
};
