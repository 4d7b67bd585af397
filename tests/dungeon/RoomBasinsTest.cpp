/*
 * Compares the room labelling with a slow, direct version of the same rules, cell by cell on
 * scattered maps. The direct version works in six stages that accept floor ever closer to walls:
 * each holds back the floor near walls, grows the existing labels into what is free, then starts
 * new labels where none reach. Held-back cells are released for the next stage. Label numbers are
 * handed out in scan order, so both sides must visit cells column by column to agree.
 */
#include "dungeon/Map.h"
#include "dungeon/RoomBasins.h"
#include "dungeon/DungeonTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using dungeontest::scatter;

using Grid = std::vector<std::vector<int>>;

// The room labelling read plainly: every stage marks the floor near walls by
// looking at the whole square, every grow pass and every seed search goes
// over the whole grid.
class PlainBasins {
public:
    // The walls grid copies the size of labels, so labels must stay declared before it. Walls
    // carry label 1 from the start and floor carries 0, meaning not yet labelled.
    explicit PlainBasins(const Map& map)
        : width(static_cast<int>(map.getWidth())), height(static_cast<int>(map.getHeight())),
          labels(width, std::vector<int>(height, 0)), walls(labels) {
        forEachCell([&](int x, int y) {
            walls[x][y] = map.isWall(x, y) ? 1 : 0;
            labels[x][y] = walls[x][y];
        });
    }

    const Grid& label() {
        // Room numbers begin at 3 because 0, 1 and 2 stand for unlabelled, wall and held back.
        int next = 3;
        for (int r = 5; r >= 0; --r) {
            forEachCell([&](int x, int y) {
                // This cannot wipe out a room number. A cell labelled at a larger r had no wall
                // within that distance, so it has none within a smaller one. At r = 0 no floor
                // cell is held back, which ensures that all floor ends up labelled.
                if (!walls[x][y] && nearWall(x, y, r)) {
                    labels[x][y] = 2;
                }
            });
            for (bool changed = true; changed;) {
                changed = false;
                // Reading from a copy makes labels advance by one cell per pass, whatever the scan
                // order. Growth ends because a pass only turns 0 into a room number, never back.
                const Grid snapshot = labels;
                forEachCell([&](int x, int y) {
                    const int chosen = labels[x][y] == 0 ? tally(snapshot, x, y) : 0;
                    if (chosen != 0) {
                        labels[x][y] = chosen;
                        changed = true;
                    }
                });
            }
            seed(next);
            // Only the held-back mark is cleared; room numbers carry over and grow further in the
            // next stage.
            forEachCell([&](int x, int y) {
                if (labels[x][y] == 2) {
                    labels[x][y] = 0;
                }
            });
        }
        return labels;
    }

private:
    template <typename Visit> void forEachCell(Visit visit) {
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y) {
                visit(x, y);
            }
        }
    }

    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    // Looks at the square reaching r cells each way, corners included. Cells beyond the map count
    // as walls, so at r = 5 a cell in column 4 is always near one.
    bool nearWall(int x, int y, int r) const {
        for (int dx = -r; dx <= r; ++dx) {
            for (int dy = -r; dy <= r; ++dy) {
                if (!inside(x + dx, y + dy) || walls[x + dx][y + dy]) {
                    return true;
                }
            }
        }
        return false;
    }

    // Picks a label from the eight neighbours, or 0 if none has a room number. Only the first two
    // different labels met are counted, and a tie goes to the second: 3, 4, 4, 3 gives 4. A third
    // label is ignored however often it occurs, so 3, 4, 5, 5, 5 also gives 4.
    int tally(const Grid& grid, int x, int y) const {
        int a = 0;
        int countA = 0;
        int b = 0;
        int countB = 0;
        for (int nx = x - 1; nx <= x + 1; ++nx) {
            for (int ny = y - 1; ny <= y + 1; ++ny) {
                const int v = inside(nx, ny) ? grid[nx][ny] : 0;
                if (v <= 2) {
                    continue;
                }
                if (a == 0 || v == a) {
                    a = v;
                    ++countA;
                } else if (b == 0 || v == b) {
                    b = v;
                    ++countB;
                }
            }
        }
        return a == 0 ? 0 : countB >= countA ? b : a;
    }

    // Labels the remaining free cells, always taking the first in scan order. The search restarts
    // after each step because a new label can change what the next cell should take.
    void seed(int& next) {
        while (true) {
            int fx = -1;
            int fy = -1;
            forEachCell([&](int x, int y) {
                if (fx < 0 && labels[x][y] == 0) {
                    fx = x;
                    fy = y;
                }
            });
            if (fx < 0) {
                return;
            }
            // Growth has already ended, so a hit here comes from a region started in this same
            // call. Regions spread four ways only, and a cell touching one by a corner takes its
            // label here.
            const int chosen = tally(labels, fx, fy);
            if (chosen != 0) {
                labels[fx][fy] = chosen;
                continue;
            }
            std::vector<std::pair<int, int>> stack{{fx, fy}};
            labels[fx][fy] = next;
            while (!stack.empty()) {
                const auto [x, y] = stack.back();
                stack.pop_back();
                const std::pair<int, int> around[4] = {
                    {x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
                for (const auto& [nx, ny] : around) {
                    if (inside(nx, ny) && labels[nx][ny] == 0) {
                        // Marking a cell when it is pushed, not when it is popped, keeps it from
                        // entering the stack twice.
                        labels[nx][ny] = next;
                        stack.emplace_back(nx, ny);
                    }
                }
            }
            ++next;
        }
    }

    int width;
    int height;
    Grid labels;
    Grid walls;
};

struct BasinCase {
    const char* name;
    unsigned width;
    unsigned height;
    // Percent of the cells that are walls, scattered; the outer ring is wall
    // when `ringed` is set.
    std::uint32_t wallShare;
    bool ringed;
};

class RoomBasinsLabels : public testing::TestWithParam<BasinCase> {};

TEST_P(RoomBasinsLabels, AgreeWithThePlainReading) {
    const BasinCase& level = GetParam();
    Map map(level.width, level.height);
    for (unsigned x = 0; x < level.width; ++x) {
        for (unsigned y = 0; y < level.height; ++y) {
            const bool ring = x == 0 || y == 0 || x + 1 == level.width || y + 1 == level.height;
            const bool wall =
                (level.ringed && ring) || scatter(x * level.height + y + 3) % 100 < level.wallShare;
            // Cells not opened here stay walls, as in a new map.
            if (!wall) {
                map.setFloor(x, y);
            }
        }
    }
    RoomBasins basins(map);
    basins.label();
    PlainBasins plain(map);
    const Grid& expected = plain.label();
    for (unsigned x = 0; x < level.width; ++x) {
        for (unsigned y = 0; y < level.height; ++y) {
            // The numbers themselves must match, not just the shapes of the rooms, so the order in
            // which labels are handed out is tested too.
            ASSERT_EQ(basins.getLabel(static_cast<int>(x), static_cast<int>(y)), expected[x][y])
                << "cell " << x << " " << y;
        }
    }
}

// The small maps reach the edge cases. OneCell is held back until r = 0 and then gets label 3,
// AllWall keeps label 1 throughout, and in ThinStrip only the middle column can be free before the
// last stage, at r = 1.
INSTANTIATE_TEST_SUITE_P(Maps, RoomBasinsLabels,
                         testing::Values(BasinCase{"OpenHall", 40, 36, 0, true},
                                         BasinCase{"OpenMapWithoutRing", 25, 31, 0, false},
                                         BasinCase{"HallWithPillars", 60, 45, 1, true},
                                         BasinCase{"SparseWalls", 50, 50, 4, false},
                                         BasinCase{"DenseWalls", 40, 40, 35, true},
                                         BasinCase{"ThinStrip", 3, 70, 10, false},
                                         BasinCase{"OneCell", 1, 1, 0, false},
                                         BasinCase{"AllWall", 6, 4, 100, false}),
                         [](const testing::TestParamInfo<BasinCase>& info) {
                             return info.param.name;
                         });

} // namespace
