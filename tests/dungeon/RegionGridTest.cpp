#include "core/Random.h"
#include "dungeon/Map.h"
#include "dungeon/RankedCellSet.h"
#include "dungeon/RegionGrid.h"
#include "dungeon/DungeonTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace {

using dungeontest::scatter;

void expectSameMembers(const RankedCellSet& set, const std::set<int>& expected) {
    ASSERT_EQ(set.size(), static_cast<int>(expected.size()));
    std::vector<int> visited;
    set.forEach([&visited](int cell) { visited.push_back(cell); });
    ASSERT_EQ(visited, std::vector<int>(expected.begin(), expected.end()));
    int rank = 0;
    for (const int cell : expected) {
        ASSERT_EQ(set.select(rank), cell) << "rank " << rank;
        ASSERT_TRUE(set.contains(cell));
        ++rank;
    }
}

struct SetCase {
    int size;
    // One cell in `spread` joins the set, then one member in `thinning` leaves.
    std::uint32_t spread;
    std::uint32_t thinning;
};

class RankedCells : public testing::TestWithParam<SetCase> {};

TEST_P(RankedCells, AgreeWithAnOrderedSet) {
    const SetCase& sizes = GetParam();
    RankedCellSet set(sizes.size);
    std::set<int> expected;
    expectSameMembers(set, expected);
    for (int cell = 0; cell < sizes.size; ++cell) {
        if (scatter(static_cast<std::uint32_t>(cell)) % sizes.spread == 0) {
            set.insert(cell);
            expected.insert(cell);
        }
    }
    expectSameMembers(set, expected);
    for (auto cell = expected.begin(); cell != expected.end();) {
        if (scatter(static_cast<std::uint32_t>(*cell) + 1) % sizes.thinning == 0) {
            set.erase(*cell);
            EXPECT_FALSE(set.contains(*cell));
            cell = expected.erase(cell);
        } else {
            ++cell;
        }
    }
    expectSameMembers(set, expected);
    // The first and the last cell, where ranges begin and end.
    for (const int cell : {0, sizes.size - 1}) {
        if (expected.insert(cell).second) {
            set.insert(cell);
        }
    }
    expectSameMembers(set, expected);
}

INSTANTIATE_TEST_SUITE_P(Sizes, RankedCells,
                         testing::Values(SetCase{1, 1, 2}, SetCase{64, 2, 3}, SetCase{65, 1, 2},
                                         SetCase{4099, 3, 2}, SetCase{70000, 5, 3},
                                         // More than 64^3 cells: three levels of counts.
                                         SetCase{300001, 40, 2}));

// Scatters floor over about `floorShare` percent of the map's cells.
void scatterFloor(Map& map, std::uint32_t floorShare) {
    const unsigned width = map.getWidth();
    const unsigned height = map.getHeight();
    for (unsigned x = 0; x < width; ++x) {
        for (unsigned y = 0; y < height; ++y) {
            if (scatter(x * height + y) % 100 < floorShare) {
                map.setFloor(x, y);
            }
        }
    }
}

// The floor region around (x, y) of the map, found one cell at a time.
std::set<std::pair<int, int>> plainFloorRegion(const Map& map, int x, int y) {
    std::set<std::pair<int, int>> region;
    if (map.isWall(x, y)) {
        return region;
    }
    std::vector<std::pair<int, int>> stack{{x, y}};
    region.emplace(x, y);
    while (!stack.empty()) {
        const auto [cx, cy] = stack.back();
        stack.pop_back();
        const std::pair<int, int> neighbours[4] = {
            {cx - 1, cy}, {cx + 1, cy}, {cx, cy - 1}, {cx, cy + 1}};
        for (const auto& [nx, ny] : neighbours) {
            if (nx >= 0 && ny >= 0 && nx < static_cast<int>(map.getWidth()) &&
                ny < static_cast<int>(map.getHeight()) && !map.isWall(nx, ny) &&
                region.emplace(nx, ny).second) {
                stack.emplace_back(nx, ny);
            }
        }
    }
    return region;
}

std::vector<int> valuesOf(const RegionGrid& work) {
    std::vector<int> values;
    for (int x = 0; x < work.getWidth(); ++x) {
        for (int y = 0; y < work.getHeight(); ++y) {
            values.push_back(work.get(x, y));
        }
    }
    return values;
}

struct RegionCase {
    unsigned width;
    unsigned height;
    std::uint32_t floorShare;
};

class RegionGridRegions : public testing::TestWithParam<RegionCase> {};

// Counting stops at the limit and leaves the grid as it was; joining takes
// exactly the region.
TEST_P(RegionGridRegions, CountAndJoinTheFourWayRegion) {
    const RegionCase& level = GetParam();
    Map map(level.width, level.height);
    scatterFloor(map, level.floorShare);
    RegionGrid work(map);
    const std::vector<int> before = valuesOf(work);
    for (std::uint32_t i = 0; i < 20; ++i) {
        const int x = static_cast<int>(scatter(i) % level.width);
        const int y = static_cast<int>(scatter(i + 500) % level.height);
        const int size = static_cast<int>(plainFloorRegion(map, x, y).size());
        for (const int limit : {-1, 0, 1, size / 2, size, size + 1}) {
            const int counted = work.countUnjoinedRegion(x, y, limit);
            if (limit < 0 || size < limit) {
                EXPECT_EQ(counted, size) << x << " " << y << " limit " << limit;
            } else {
                EXPECT_GE(counted, limit) << x << " " << y << " limit " << limit;
            }
            ASSERT_EQ(valuesOf(work), before) << x << " " << y << " limit " << limit;
        }
    }
    for (std::uint32_t i = 0; i < 10; ++i) {
        int x = 0;
        int y = 0;
        if (work.getUnjoinedCount() == 0) {
            break;
        }
        work.locateUnjoined(static_cast<int>(scatter(i) % work.getUnjoinedCount()), x, y);
        const std::set<std::pair<int, int>> region = plainFloorRegion(map, x, y);
        const int unjoinedBefore = work.getUnjoinedCount();
        work.join(x, y);
        EXPECT_EQ(work.getUnjoinedCount(), unjoinedBefore - static_cast<int>(region.size()));
        for (const auto& [cx, cy] : region) {
            ASSERT_EQ(work.get(cx, cy), RegionGrid::Joined) << cx << " " << cy;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Caves, RegionGridRegions,
                         testing::Values(RegionCase{1, 1, 100}, RegionCase{30, 30, 55},
                                         RegionCase{64, 20, 65}, RegionCase{45, 90, 70},
                                         RegionCase{40, 40, 100}));

struct PickCase {
    unsigned width;
    unsigned height;
    std::uint32_t floorShare;
    std::uint32_t seed;
    // Whether more cells are unjoined than the largest draw.
    bool beyondLargestDraw;
};

class PickUnjoined : public testing::TestWithParam<PickCase> {};

// The pick is one draw per unjoined cell in scan order; the last cell whose
// draw is a multiple of the unjoined count wins.
TEST_P(PickUnjoined, IsTheLastCellWhoseDrawDividesByTheCount) {
    const PickCase& level = GetParam();
    Map map(level.width, level.height);
    scatterFloor(map, level.floorShare);
    RegionGrid work(map);
    // Join a few regions and open a few walls, so that the unjoined cells are
    // no longer those the grid started with.
    for (unsigned i = 0; i < 50; ++i) {
        const int x = static_cast<int>(scatter(i) % level.width);
        const int y = static_cast<int>(scatter(i + 1000) % level.height);
        if (work.get(x, y) == RegionGrid::Wall) {
            work.open(x, y);
        } else if (i % 3 == 0) {
            work.join(x, y);
        }
    }
    std::vector<std::pair<int, int>> unjoined;
    for (unsigned x = 0; x < level.width; ++x) {
        for (unsigned y = 0; y < level.height; ++y) {
            if (work.get(static_cast<int>(x), static_cast<int>(y)) == RegionGrid::Unjoined) {
                unjoined.emplace_back(x, y);
            }
        }
    }
    ASSERT_EQ(work.getUnjoinedCount(), static_cast<int>(unjoined.size()));
    for (std::size_t rank = 0; rank < unjoined.size(); rank += 97) {
        std::pair<int, int> cell;
        work.locateUnjoined(static_cast<int>(rank), cell.first, cell.second);
        ASSERT_EQ(cell, unjoined[rank]) << "rank " << rank;
    }

    const int count = static_cast<int>(unjoined.size());
    ASSERT_EQ(count > Random::max, level.beyondLargestDraw) << count << " unjoined";
    Random::seed(level.seed);
    std::pair<int, int> expected(-1, -1);
    for (const auto& cell : unjoined) {
        if (Random::next() % count == 0) {
            expected = cell;
        }
    }
    const int nextDraw = Random::next();

    Random::seed(level.seed);
    const std::uint64_t drawsBefore = Random::getDrawCount();
    std::pair<int, int> picked(-1, -1);
    work.pickUnjoined(picked.first, picked.second);
    EXPECT_EQ(picked, expected);
    EXPECT_EQ(Random::getDrawCount() - drawsBefore, unjoined.size());
    EXPECT_EQ(Random::next(), nextDraw);
}

INSTANTIATE_TEST_SUITE_P(Caves, PickUnjoined,
                         testing::Values(
                             // Fewer unjoined cells than the largest draw: several draws can hit.
                             PickCase{40, 30, 50, 1, false}, PickCase{40, 30, 50, 2, false},
                             PickCase{200, 150, 45, 3, false},
                             // More: only draws of 0 hit, and often none does. (Floor on less than
                             // half the cells stays in many small regions, so joining a few leaves
                             // most cells unjoined.)
                             PickCase{400, 300, 45, 1, true}, PickCase{400, 300, 45, 5, true},
                             PickCase{400, 300, 45, 8, true}, PickCase{500, 500, 45, 11, true},
                             PickCase{500, 500, 45, 12, true}));

// Whoever follows the grid learns every cell that changed, once.
TEST(RegionGrid, HandsOverEachChangeOnce) {
    Map map(6, 3);
    // Unjoined floor at (1, 1), (2, 1) and (4, 1), with a wall at (3, 1) between.
    for (const unsigned x : {1u, 2u, 4u}) {
        map.setFloor(x, 1);
    }
    RegionGrid work(map);
    const auto take = [&work] {
        std::set<std::pair<int, int>> changed;
        work.takeChanges([&changed](int x, int y) { changed.emplace(x, y); });
        return changed;
    };
    EXPECT_TRUE(take().empty()) << "the grid as made is no change";
    work.open(3, 1);
    work.join(1, 1);
    const std::set<std::pair<int, int>> expected = {{1, 1}, {2, 1}, {3, 1}, {4, 1}};
    EXPECT_EQ(take(), expected);
    EXPECT_TRUE(take().empty());
}

} // namespace
