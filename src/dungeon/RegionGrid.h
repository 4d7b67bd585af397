#pragma once

#include "dungeon/RankedCellSet.h"
#include "dungeon/RunFill.h"

#include <cstdint>
#include <vector>

class Map;

// The work grid of the generator's region connection: every cell is a wall,
// floor not yet joined to the main region, or joined floor. It keeps the
// unjoined cells in a ranked set, so that counting them, finding the k-th in
// scan order (x outer, y inner) and visiting them all cost about as much as
// the cells involved, not a pass over the grid. It also remembers which cells
// changed, so that whoever follows the grid needs no pass over it either.
//
// A byte per cell, stored in scan order, keeps large maps in as little
// memory as can be, and its fills read it in order.
class RegionGrid {
public:
    static constexpr int Unjoined = 0;
    static constexpr int Joined = 1;
    static constexpr int Wall = 2;

    // Walls where the map has walls, unjoined floor everywhere else.
    explicit RegionGrid(const Map& map);
    virtual ~RegionGrid();

    int getWidth() const;
    int getHeight() const;
    int get(int x, int y) const { return cells[indexOf(x, y)]; }
    int getUnjoinedCount() const;
    // The size of the unjoined region around (x, y) when it is below `limit`,
    // otherwise a number of at least the limit; 0 when (x, y) is not unjoined.
    int countUnjoinedRegion(int x, int y, int limit);

    // Makes a wall cell unjoined floor.
    void open(int x, int y);
    // Joins the unjoined region around (x, y) to the main region.
    void join(int x, int y);

    // The unjoined cell with `rank` unjoined cells before it in scan order.
    void locateUnjoined(int rank, int& x, int& y) const;
    // Makes one draw per unjoined cell, in scan order, and moves (x, y) onto
    // the last cell whose draw is a multiple of the unjoined count; leaves it
    // where it is when no draw is. The count must not be 0.
    void pickUnjoined(int& x, int& y) const;

    // Calls visit(x, y) for every unjoined cell in scan order. The grid must
    // not change during the visit.
    template <typename Visit> void forEachUnjoined(Visit visit) const;
    // Calls visit(x, y) for every cell opened or joined since the last call
    // (or since the grid was made), then forgets them. A cell opened and then
    // joined may come twice.
    template <typename Visit> void takeChanges(Visit visit);

private:
    // Marks the cells of a region being counted.
    static constexpr std::uint8_t Counted = 3;

    int indexOf(int x, int y) const { return x * height + y; }

    // Cell numbers x * height + y, here and below.
    std::vector<std::uint8_t> cells;
    int width;
    int height;
    RankedCellSet unjoined;
    std::vector<int> changes;
    RunFill runFill;
};

template <typename Visit> void RegionGrid::forEachUnjoined(Visit visit) const {
    unjoined.forEach([this, &visit](int index) { visit(index / height, index % height); });
}

template <typename Visit> void RegionGrid::takeChanges(Visit visit) {
    for (const int index : changes) {
        visit(index / height, index % height);
    }
    changes.clear();
}
