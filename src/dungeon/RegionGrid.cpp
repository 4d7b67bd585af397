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

int RegionGrid::getWidth() const {
    return static_cast<int>(cells.size());
}

int RegionGrid::getHeight() const {
    return height;
}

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
    changes.push_back(indexOf(x, y));
}

void RegionGrid::join(MapGeneratorUtil& utility, int x, int y) {
    utility.floodFill(cells, x, y, Unjoined, Joined, [this](int cx, int cy) {
        unjoined.erase(indexOf(cx, cy));
        changes.push_back(indexOf(cx, cy));
    });
}

void RegionGrid::locateUnjoined(int rank, int& x, int& y) const {
    const int index = unjoined.select(rank);
    x = index / height;
    y = index % height;
}

void RegionGrid::pickUnjoined(int& x, int& y) const {
    // Only where the last hit falls matters, so the draws need not walk the
    // cells; on a large map this pick would otherwise cost a cell visit per
    // draw every time the digging loses its way.
    const auto count = static_cast<std::uint32_t>(unjoined.size());
    const std::int64_t last = Random::drawForLastMultiple(count, count);
    if (last >= 0) {
        locateUnjoined(static_cast<int>(last), x, y);
    }
}

int RegionGrid::indexOf(int x, int y) const {
    return x * height + y;
}
