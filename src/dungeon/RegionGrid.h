#pragma once

#include "dungeon/MapGeneratorUtil.h"

#include <vector>

class Map;

// The work grid of the generator's region connection: every cell is a wall,
// floor not yet joined to the main region, or joined floor. It keeps the number
// of unjoined cells and visits them in scan order (x outer, y inner) without
// rescanning the grid, so that connecting a large map costs about as much as
// the cells it touches.
class RegionGrid {
public:
    static constexpr int Unjoined = 0;
    static constexpr int Joined = 1;
    static constexpr int Wall = 2;

    // Walls where the map has walls, unjoined floor everywhere else.
    explicit RegionGrid(const Map& map);
    virtual ~RegionGrid();

    int get(int x, int y) const;
    int getUnjoinedCount() const;
    // The raw grid, for counting regions.
    const MapGeneratorUtil::Grid& getCells() const;

    // Makes a wall cell unjoined floor.
    void open(int x, int y);
    // Joins the unjoined region around (x, y) to the main region.
    void join(MapGeneratorUtil& utility, int x, int y);

    // Calls visit(x, y) for every unjoined cell in scan order. The grid must
    // not change during the visit.
    template <typename Visit> void forEachUnjoined(Visit visit);

private:
    int indexOf(int x, int y) const;
    // Brings `order` up to date: merges the cells opened since the last visit
    // and drops those that were joined.
    void refreshOrder();

    MapGeneratorUtil::Grid cells;
    int height;
    int unjoinedCount;
    // Cell indices (x * height + y) in ascending order, a superset of the
    // unjoined cells until the next refresh.
    std::vector<int> order;
    std::vector<int> opened;
    // Whether cells were joined since the last refresh.
    bool joinedSinceRefresh;
};

template <typename Visit> void RegionGrid::forEachUnjoined(Visit visit) {
    refreshOrder();
    for (const int index : order) {
        visit(index / height, index % height);
    }
}
