/*
 * Compares RunFill with a plain flood fill that visits one cell at a time. Each grid is opened by
 * scattering the cell index, and 40 scattered starts are then filled both ways, which must agree
 * on the count and on the cells, with each filled cell marked exactly once. The same starts are
 * filled again under limits around the region's size, where only bounds on the count are checked.
 * Both callbacks work on one copy of the grid, so marking a cell is also what closes it.
 */
#include "dungeon/RunFill.h"
#include "dungeon/DungeonTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using dungeontest::scatter;

// The region of open cells around `start`, one cell at a time, as marks per cell.
std::vector<bool> plainRegion(const std::vector<bool>& open, int width, int height, int start) {
    std::vector<bool> reached(open.size(), false);
    // A closed start has an empty region, so the fill is expected to return 0 and mark nothing.
    if (!open[start]) {
        return reached;
    }
    std::vector<int> stack{start};
    // Cells are marked when pushed, not when popped, so none can enter the stack twice.
    reached[start] = true;
    while (!stack.empty()) {
        const int cell = stack.back();
        stack.pop_back();
        // Cells are numbered column by column: with height 17, cell 40 is x 2, y 6.
        const int x = cell / height;
        const int y = cell % height;
        const int neighbours[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
        for (const auto& [nx, ny] : neighbours) {
            const int next = nx * height + ny;
            // The bounds come first because an index past a column's end is another column's cell:
            // with height 17, (2, 17) gives 51, which is (3, 0).
            if (nx >= 0 && ny >= 0 && nx < width && ny < height && open[next] && !reached[next]) {
                reached[next] = true;
                stack.push_back(next);
            }
        }
    }
    return reached;
}

int countMarks(const std::vector<bool>& marks) {
    int count = 0;
    for (const bool mark : marks) {
        count += mark ? 1 : 0;
    }
    return count;
}

struct FillCase {
    int width;
    int height;
    // Percent of the cells that are open.
    std::uint32_t openShare;
};

class RunFillRegions : public testing::TestWithParam<FillCase> {};

TEST_P(RunFillRegions, FillTheSameCellsAsACellByCellFill) {
    const FillCase& grid = GetParam();
    const int cells = grid.width * grid.height;
    std::vector<bool> open(cells);
    for (int cell = 0; cell < cells; ++cell) {
        open[cell] = scatter(static_cast<std::uint32_t>(cell) + 11) % 100 < grid.openShare;
    }
    RunFill runFill(grid.width, grid.height);
    for (std::uint32_t i = 0; i < 40; ++i) {
        const int start = static_cast<int>(scatter(i) % static_cast<std::uint32_t>(cells));
        SCOPED_TRACE("start " + std::to_string(start));
        const std::vector<bool> expected = plainRegion(open, grid.width, grid.height, start);
        const int size = countMarks(expected);

        // Filled cells stop being fillable, so a copy of the grid keeps
        // the next start's region whole.
        std::vector<bool> fillable = open;
        // Counts instead of flags, so that a cell filled twice fails as well.
        std::vector<int> calls(cells, 0);
        const int filled = runFill.fill(
            start, [&fillable](int cell) { return static_cast<bool>(fillable[cell]); },
            [&fillable, &calls](int cell) {
                fillable[cell] = false;
                ++calls[cell];
            });
        EXPECT_EQ(filled, size);
        for (int cell = 0; cell < cells; ++cell) {
            // Stops at the first wrong cell instead of reporting thousands.
            ASSERT_EQ(calls[cell], expected[cell] ? 1 : 0) << "cell " << cell;
        }

        // A limit stops the fill early, but never below the limit unless the
        // region is smaller.
        for (const int limit : {0, 1, size / 2, size, size + 1}) {
            std::vector<bool> limited = open;
            int limitedCount = 0;
            const int found = runFill.fill(
                start, [&limited](int cell) { return static_cast<bool>(limited[cell]); },
                [&limited, &limitedCount](int cell) {
                    limited[cell] = false;
                    ++limitedCount;
                },
                limit);
            EXPECT_EQ(found, limitedCount) << "limit " << limit;
            // For a region of 9, limit 4 allows any count from 4 to 9, while limit 10 requires
            // exactly 9. Overshooting a limit is allowed.
            EXPECT_EQ(found >= limit, size >= limit) << "limit " << limit;
            EXPECT_LE(found, size) << "limit " << limit;
            if (size < limit) {
                EXPECT_EQ(found, size) << "limit " << limit;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Grids, RunFillRegions,
                         testing::Values(FillCase{1, 1, 100}, FillCase{1, 40, 70},
                                         FillCase{40, 1, 70}, FillCase{30, 30, 55},
                                         FillCase{64, 17, 65}, FillCase{50, 80, 45},
                                         FillCase{33, 33, 100}),
                         [](const testing::TestParamInfo<FillCase>& info) {
                             // GoogleTest allows only letters, digits and underscores here, giving
                             // names such as 64x17Open65.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height) + "Open" +
                                    std::to_string(info.param.openShare);
                         });

} // namespace
