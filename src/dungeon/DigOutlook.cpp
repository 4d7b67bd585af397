#include "dungeon/DigOutlook.h"

#include "dungeon/RegionGrid.h"

namespace {

constexpr int steps[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};

} // namespace

DigOutlook::DigOutlook(RegionGrid& work, bool tunnel)
    : work(work), tunnel(tunnel), width(work.getWidth()), height(work.getHeight()) {
    // Changes from before the outlook are in the grid as it is now.
    work.takeChanges([](int, int) {});
    if (!tunnel) {
        work.forEachUnjoined([this](int x, int y) { consider(x, y); });
    }
    // With tunnels only joined floor can help, and there is none yet.
}

DigOutlook::~DigOutlook() = default;

bool DigOutlook::canDigAnywhere() {
    work.takeChanges([this](int x, int y) { consider(x, y); });
    while (!kept.empty()) {
        const int cell = kept.back();
        if (canHelp(cell / height, cell % height)) {
            return true;
        }
        kept.pop_back();
    }
    return false;
}

void DigOutlook::consider(int x, int y) {
    // A cell of the other kind now may become one of the right kind later
    // only through a change, which brings it back here.
    const int kind = tunnel ? RegionGrid::Joined : RegionGrid::Unjoined;
    if (work.get(x, y) == kind && isInterior(x, y) && touchesInteriorWall(x, y)) {
        kept.push_back(x * height + y);
    }
}

bool DigOutlook::canHelp(int x, int y) const {
    if (tunnel) {
        return work.get(x, y) == RegionGrid::Joined && seesUnjoinedAcrossWalls(x, y);
    }
    return work.get(x, y) == RegionGrid::Unjoined && touchesInteriorWall(x, y);
}

bool DigOutlook::seesUnjoinedAcrossWalls(int x, int y) const {
    for (const auto& [dx, dy] : steps) {
        if (seesUnjoinedAcrossWalls(x, y, dx, dy)) {
            return true;
        }
    }
    return false;
}

bool DigOutlook::seesUnjoinedAcrossWalls(int x, int y, int dx, int dy) const {
    // Every cell of a dig's walk lies in the interior, the joined cell it
    // comes out on included.
    x += dx;
    y += dy;
    if (!isInterior(x, y) || work.get(x, y) != RegionGrid::Wall) {
        return false;
    }
    while (work.get(x, y) == RegionGrid::Wall) {
        x += dx;
        y += dy;
        if (!isInterior(x, y)) {
            return false;
        }
    }
    return work.get(x, y) == RegionGrid::Unjoined;
}

bool DigOutlook::touchesInteriorWall(int x, int y) const {
    for (const auto& [dx, dy] : steps) {
        if (isInterior(x + dx, y + dy) && work.get(x + dx, y + dy) == RegionGrid::Wall) {
            return true;
        }
    }
    return false;
}

bool DigOutlook::isInterior(int x, int y) const {
    return x >= 1 && x <= width - 2 && y >= 1 && y <= height - 2;
}
