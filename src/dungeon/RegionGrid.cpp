#include "dungeon/RegionGrid.h"

#include "core/Random.h"
#include "dungeon/Map.h"

#include <cstdint>

RegionGrid::RegionGrid(const Map& map)
    : cells(map.getWidth(), std::vector<int>(map.getHeight(), Wall)),
      height(static_cast<int>(map.getHeight())),
      unjoined(static_cast<int>(map.getWidth() * map.getHeight())) {
    const int width = static_cast<int>(map.getWidth());
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            if (!map.isWall(x, y)) {
                cells[x][y] = Unjoined;
                unjoined.insert(indexOf(x, y));
            }
        }
    }
}

RegionGrid::~RegionGrid() = default;

int RegionGrid::get(int x, int y) const {
    return cells[x][y];
}

int RegionGrid::getUnjoinedCount() const {
    return unjoined.size();
}

const MapGeneratorUtil::Grid& RegionGrid::getCells() const {
    return cells;
}

void RegionGrid::open(int x, int y) {
    cells[x][y] = Unjoined;
    unjoined.insert(indexOf(x, y));
}

void RegionGrid::join(MapGeneratorUtil& utility, int x, int y) {
    utility.floodFill(cells, x, y, Unjoined, Joined,
                      [this](int cx, int cy) { unjoined.erase(indexOf(cx, cy)); });
}

void RegionGrid::locateUnjoined(int rank, int& x, int& y) const {
    const int index = unjoined.select(rank);
    x = index / height;
    y = index % height;
}

void RegionGrid::pickUnjoined(int& x, int& y) const {
    const int count = unjoined.size();
    if (count > Random::max) {
        // Only a draw of 0 is a multiple of a count beyond the largest draw,
        // so the last 0 ahead decides, and the draws themselves can be
        // skipped: on a large map this pick would otherwise cost a draw per
        // unjoined cell every time the digging loses its way.
        const std::int64_t last = Random::findLastZero(static_cast<std::uint32_t>(count));
        Random::skip(static_cast<std::uint64_t>(count));
        if (last >= 0) {
            locateUnjoined(static_cast<int>(last), x, y);
        }
        return;
    }
    // "draw mod count is 0" tested with one multiplication instead of a
    // division (Lemire's divisibility test, exact for 32-bit values).
    const auto divisor = static_cast<std::uint64_t>(count);
    const std::uint64_t inverse = UINT64_MAX / divisor + 1;
    forEachUnjoined([&](int cellX, int cellY) {
        if (static_cast<std::uint64_t>(Random::next()) * inverse <= inverse - 1) {
            x = cellX;
            y = cellY;
        }
    });
}

int RegionGrid::indexOf(int x, int y) const {
    return x * height + y;
}
