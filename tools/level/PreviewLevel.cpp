/*
 * Builds one level from a size and a seed, and describes it as text. The constructor does all the
 * generating, so the map and the chest stay as they are afterwards, and describe only reads them:
 * first the grid, then the summary lines.
 */
#include "PreviewLevel.h"

#include "dungeon/LevelBuilder.h"

#include <sstream>

PreviewLevel::PreviewLevel(unsigned width, unsigned height, int seed) : map(width, height) {
    LevelBuilder builder(map, seed);
    builder.build();
    // Can be empty, in which case describe writes "chest: none".
    chest = builder.addChest();
}

const Map& PreviewLevel::getMap() const {
    return map;
}

std::string PreviewLevel::describe() const {
    const int width = static_cast<int>(map.getWidth());
    const int height = static_cast<int>(map.getHeight());
    std::string text;
    // Each row has one character more for its line break, and 64 are added for the summary: 31 *
    // 30 + 64 = 994 for the default map.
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
    if (chest) {
        summary << "chest: " << chest->first << ' ' << chest->second << '\n';
    } else {
        summary << "chest: none\n";
    }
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
    // The chest stands on open floor; its own line tells where.
    if (chest && x == chest->first && y == chest->second) {
        return '.';
    }
    // Any tile code other than 1 and 3 is shown as wall.
    switch (map.getTile(x, y)) {
    case 1:
        return '.';
    case 3:
        return 'o';
    default:
        return '#';
    }
}
