#include "PreviewLevel.h"

#include "dungeon/MapFillDungeon.h"
#include "dungeon/MapGenerator.h"

#include <sstream>

PreviewLevel::PreviewLevel(unsigned width, unsigned height, int seed) : map(width, height) {
    MapGenerator generator(map, seed);
    map.setLayerCount(5);
    if (width > 200 || height > 200) {
        generator.generateLarge(0.45f);
    } else {
        generator.generate(0.45f);
    }
    generator.findRooms();
    generator.placeStartAndEnd();

    MapFillDungeon filler(map);
    filler.fill(0, 0, -1, -1);
    filler.fill(1, 0, 3, -1);
    filler.fill(2, 3, -1, -1);
    filler.fill(3, 1, 2, 4);
    filler.placeItemAt(1, 2, 4, 0, map.startX, map.startY);
    filler.placeItemAt(1, 2, 4, 1, map.endX, map.endY);
}

const Map& PreviewLevel::getMap() const {
    return map;
}

std::string PreviewLevel::describe() const {
    const int width = static_cast<int>(map.getWidth());
    const int height = static_cast<int>(map.getHeight());
    std::string text;
    text.reserve(static_cast<std::size_t>(width + 1) * height + 64);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            text += symbolAt(x, y);
        }
        text += '\n';
    }
    std::ostringstream summary;
    summary << "rooms: " << map.getRooms().size() << '\n'
            << "start: " << map.startX << ' ' << map.startY << '\n'
            << "end: " << map.endX << ' ' << map.endY << '\n';
    return text + summary.str();
}

char PreviewLevel::symbolAt(int x, int y) const {
    // With a single room start and end may share a cell; the start wins.
    if (x == map.startX && y == map.startY) {
        return 'S';
    }
    if (x == map.endX && y == map.endY) {
        return 'E';
    }
    switch (map.getTile(x, y)) {
    case 1:
        return '.';
    case 3:
        return 'o';
    default:
        return '#';
    }
}
