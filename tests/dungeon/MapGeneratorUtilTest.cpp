/*
 * Checks how regions of equal cells are filled and counted on small hand-drawn grids. Pictures
 * written as rows of digits become grids indexed by column first, which go to a utility made for
 * the same width and height. Filling rewrites the grid and returns the number of changed cells, so
 * both are compared; counting takes a limit and must leave the grid as it was. The last test
 * reuses one utility for many calls, because marks from one call must not affect the next.
 */
#include "dungeon/MapGeneratorUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Grid = MapGeneratorUtil::Grid;

// Rows top first, one digit per cell.
Grid gridFrom(const std::vector<std::string>& rows) {
    // The outer vector holds the columns, so the first row sets the width and no later row may be
    // longer. An empty picture makes at(0) throw.
    Grid grid(rows.at(0).size(), std::vector<int>(rows.size()));
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            grid[x][y] = rows[y][x] - '0';
        }
    }
    return grid;
}

struct FillCase {
    const char* name;
    std::vector<std::string> before;
    int x;
    int y;
    int changed;
    std::vector<std::string> after;
};

class FloodFill : public testing::TestWithParam<FillCase> {};

TEST_P(FloodFill, RelabelsTheFourWayRegionOfTheStartCell) {
    const FillCase& fill = GetParam();
    Grid grid = gridFrom(fill.before);
    MapGeneratorUtil utility(static_cast<int>(grid.size()), static_cast<int>(grid[0].size()));
    // 0 is the value sought and 7 the one written. In WindingRegion the four rows add 4, 2, 5 and
    // 1 connected zeros, hence 12.
    EXPECT_EQ(utility.floodFill(grid, fill.x, fill.y, 0, 7), fill.changed);
    EXPECT_EQ(grid, gridFrom(fill.after));
}

INSTANTIATE_TEST_SUITE_P(
    Grids, FloodFill,
    testing::Values(
        FillCase{"DifferentStartValueChangesNothing", {"010", "111"}, 1, 0, 0, {"010", "111"}},
        FillCase{
            "DiagonalsAreNotCrossed", {"0100", "1011", "1100"}, 0, 0, 1, {"7100", "1011", "1100"}},
        FillCase{"IsolatedCell", {"111", "101", "111"}, 1, 1, 1, {"111", "171", "111"}},
        FillCase{"WindingRegion",
                 {"00010", "11010", "00000", "01111"},
                 4,
                 0,
                 12,
                 {"77717", "11717", "77777", "71111"}}),
    [](const testing::TestParamInfo<FillCase>& info) { return info.param.name; });

// The result is a range because counting may run a little past the limit before it stops: limit 4
// accepts 4 to 6. A limit of -1 counts the whole region.
struct CountCase {
    const char* name;
    int limit;
    int atLeast;
    int atMost;
};

class CountRegion : public testing::TestWithParam<CountCase> {};

// A ten-cell region of zeros around (0, 0) and a lone zero at (0, 3).
const std::vector<std::string> tenCells = {"00000", "11110", "10000", "01111"};

TEST_P(CountRegion, StopsOnceTheLimitIsReached) {
    const Grid grid = gridFrom(tenCells);
    MapGeneratorUtil utility(5, 4);
    const int found = utility.countRegion(grid, 0, 0, 0, GetParam().limit);
    EXPECT_GE(found, GetParam().atLeast);
    EXPECT_LE(found, GetParam().atMost);
    EXPECT_EQ(grid, gridFrom(tenCells));
}

INSTANTIATE_TEST_SUITE_P(
    Limits, CountRegion,
    testing::Values(CountCase{"NoLimit", -1, 10, 10}, CountCase{"LimitAboveTheSize", 50, 10, 10},
                    CountCase{"LimitInside", 4, 4, 6}, CountCase{"LimitZero", 0, 1, 3}),
    [](const testing::TestParamInfo<CountCase>& info) { return info.param.name; });

TEST(CountRegion, CountsOnlyCellsOfTheValue) {
    const Grid grid = gridFrom({"0010", "0110", "1001"});
    MapGeneratorUtil utility(4, 3);
    // The start cell holds 1 while 0 is asked for, so nothing is counted.
    EXPECT_EQ(utility.countRegion(grid, 2, 0, 0, -1), 0);
    // The 1 at (2, 1) touches this cell only diagonally and stays out of the count.
    EXPECT_EQ(utility.countRegion(grid, 3, 2, 1, -1), 1);
    EXPECT_EQ(utility.countRegion(grid, 2, 2, 0, -1), 2);
}

TEST(MapGeneratorUtil, RepeatedCallsDoNotSeeEarlierMarks) {
    const Grid grid = gridFrom({"000", "010", "000"});
    MapGeneratorUtil utility(3, 3);
    for (int call = 0; call < 5; ++call) {
        EXPECT_EQ(utility.countRegion(grid, 0, 0, 0, -1), 8);
        EXPECT_EQ(utility.countRegion(grid, 2, 2, 0, -1), 8);
    }
    Grid copy = grid;
    // Each fill builds on the one before: the ring of 8 becomes 5, then the centre does, and the
    // last call finds all 9 cells joined.
    EXPECT_EQ(utility.floodFill(copy, 0, 0, 0, 5), 8);
    EXPECT_EQ(utility.floodFill(copy, 1, 1, 1, 5), 1);
    EXPECT_EQ(utility.floodFill(copy, 2, 1, 5, 0), 9);
}

} // namespace
