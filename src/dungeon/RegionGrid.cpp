#include "dungeon/RegionGrid.h"

#include "core/Random.h"
#include "dungeon/Map.h"

RegionGrid::RegionGrid(const Map& map)
    : cells(static_cast<std::size_t>(map.getWidth()) * map.getHeight(), Wall),
      width(static_cast<int>(map.getWidth())), height(static_cast<int>(map.getHeight())),
      unjoined(width * height), runFill(width, height) {
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            if (!map.isWall(x, y)) {
                cells[indexOf(x, y)] = Unjoined;
                unjoined.insert(indexOf(x, y));
            }
        }
    }
}

RegionGrid::~RegionGrid() = default;

int RegionGrid::getWidth() const {
    return width;
}

int RegionGrid::getHeight() const {
    return height;
}

int RegionGrid::getUnjoinedCount() const {
    return unjoined.size();
}

int RegionGrid::countUnjoinedRegion(int x, int y, int limit) {
    // Counted cells are marked in the grid and unmarked afterwards, which
    // spares a grid of marks.
    const int start = indexOf(x, y);
    const int found = runFill.fill(
        start, [this](int cell) { return cells[cell] == Unjoined; },
        [this](int cell) { cells[cell] = Counted; }, limit);
    runFill.fill(
        start, [this](int cell) { return cells[cell] == Counted; },
        [this](int cell) { cells[cell] = Unjoined; });
    return found;
}

void RegionGrid::open(int x, int y) {
    const int cell = indexOf(x, y);
    cells[cell] = Unjoined;
    unjoined.insert(cell);
    changes.push_back(cell);
}

void RegionGrid::join(int x, int y) {
    runFill.fill(
        indexOf(x, y), [this](int cell) { return cells[cell] == Unjoined; },
        [this](int cell) {
            cells[cell] = Joined;
            unjoined.erase(cell);
            changes.push_back(cell);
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
