#include "dungeon/RegionGrid.h"

#include "dungeon/Map.h"

#include <algorithm>

RegionGrid::RegionGrid(const Map& map)
    : cells(map.getWidth(), std::vector<int>(map.getHeight(), Wall)),
      height(static_cast<int>(map.getHeight())), unjoinedCount(0), joinedSinceRefresh(false) {
    const int width = static_cast<int>(map.getWidth());
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            if (!map.isWall(x, y)) {
                cells[x][y] = Unjoined;
                order.push_back(indexOf(x, y));
                ++unjoinedCount;
            }
        }
    }
}

RegionGrid::~RegionGrid() = default;

int RegionGrid::get(int x, int y) const {
    return cells[x][y];
}

int RegionGrid::getUnjoinedCount() const {
    return unjoinedCount;
}

const MapGeneratorUtil::Grid& RegionGrid::getCells() const {
    return cells;
}

void RegionGrid::open(int x, int y) {
    cells[x][y] = Unjoined;
    ++unjoinedCount;
    opened.push_back(indexOf(x, y));
}

void RegionGrid::join(MapGeneratorUtil& utility, int x, int y) {
    const int joined = utility.floodFill(cells, x, y, Unjoined, Joined);
    unjoinedCount -= joined;
    joinedSinceRefresh = joinedSinceRefresh || joined > 0;
}

int RegionGrid::indexOf(int x, int y) const {
    return x * height + y;
}

void RegionGrid::refreshOrder() {
    if (opened.empty() && !joinedSinceRefresh) {
        return;
    }
    const auto isJoinedOrWall = [this](int index) {
        return cells[index / height][index % height] != Unjoined;
    };
    // Tunnels are joined as soon as they are dug, so most opened cells need
    // no merging. A cell is opened at most once (it never turns back into a
    // wall), so the merged list holds no duplicates.
    opened.erase(std::remove_if(opened.begin(), opened.end(), isJoinedOrWall), opened.end());
    if (!opened.empty()) {
        std::sort(opened.begin(), opened.end());
        const auto middle = static_cast<std::ptrdiff_t>(order.size());
        order.insert(order.end(), opened.begin(), opened.end());
        std::inplace_merge(order.begin(), order.begin() + middle, order.end());
        opened.clear();
    }
    if (joinedSinceRefresh) {
        order.erase(std::remove_if(order.begin(), order.end(), isJoinedOrWall), order.end());
        joinedSinceRefresh = false;
    }
}
