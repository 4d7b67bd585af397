#pragma once

#include "dungeon/MapGeneratorUtil.h"
#include "dungeon/RankedCellSet.h"

class Map;

// The work grid of the generator's region connection: every cell is a wall,
// floor not yet joined to the main region, or joined floor. It keeps the
// unjoined cells in a ranked set, so that counting them, finding the k-th in
// scan order (x outer, y inner) and visiting them all cost about as much as
// the cells involved, not a pass over the grid.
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

    // The unjoined cell with `rank` unjoined cells before it in scan order.
    void locateUnjoined(int rank, int& x, int& y) const;
    // Makes one draw per unjoined cell, in scan order, and moves (x, y) onto
    // the last cell whose draw is a multiple of the unjoined count; leaves it
    // where it is when no draw is. The count must not be 0.
    void pickUnjoined(int& x, int& y) const;

    // Calls visit(x, y) for every unjoined cell in scan order. The grid must
    // not change during the visit.
    template <typename Visit> void forEachUnjoined(Visit visit) const;
    // Whether test(x, y) holds for an unjoined cell; tries them in scan order
    // and stops at the first that passes.
    template <typename Test> bool anyUnjoined(Test test) const;

private:
    int indexOf(int x, int y) const;

    MapGeneratorUtil::Grid cells;
    int height;
    // Cell indices x * height + y.
    RankedCellSet unjoined;
};

template <typename Visit> void RegionGrid::forEachUnjoined(Visit visit) const {
    unjoined.forEach([this, &visit](int index) { visit(index / height, index % height); });
}

template <typename Test> bool RegionGrid::anyUnjoined(Test test) const {
    return unjoined.any([this, &test](int index) { return test(index / height, index % height); });
}
