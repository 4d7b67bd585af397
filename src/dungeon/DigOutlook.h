#pragma once

#include <vector>

class RegionGrid;

// Tells whether any dig of the region connection could still change its work
// grid, at a cost that follows the grid's changes instead of its size.
//
// Only two kinds of cell can make a dig succeed:
// - with tunnels, a joined cell that sees unjoined floor along a row or
//   column across nothing but walls (the dig from that floor comes out on it);
// - without, an unjoined cell next to a wall (the dig from it opens the wall).
// Cells never turn back into walls and joined floor never turns back into
// unjoined floor, so a cell that is not (or no longer) of that kind never
// becomes one again: it is dropped for good. Every question only looks at the
// cells changed since the last one and at the cells still kept, and stops at
// the first that can still help, which is kept to be asked first next time.
//
// Both kinds rest on unjoined floor never touching joined floor, which holds
// because a join takes the whole unjoined region around the cell it starts from.
class DigOutlook {
public:
    // Looks at `work` as it is now and keeps reading its changes; the grid
    // must outlive the outlook.
    DigOutlook(RegionGrid& work, bool tunnel);
    virtual ~DigOutlook();

    // Whether a dig from some unjoined cell would change the grid now.
    bool canDigAnywhere();

private:
    void consider(int x, int y);
    bool canHelp(int x, int y) const;
    bool seesUnjoinedAcrossWalls(int x, int y) const;
    bool seesUnjoinedAcrossWalls(int x, int y, int dx, int dy) const;
    bool touchesInteriorWall(int x, int y) const;
    bool isInterior(int x, int y) const;

    RegionGrid& work;
    bool tunnel;
    int width;
    int height;
    // Cells, as x * height + y, that could help when last looked at (or have
    // not been looked at yet). A cell may be listed twice.
    std::vector<int> kept;
};
