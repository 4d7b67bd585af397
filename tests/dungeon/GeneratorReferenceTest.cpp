// The generator's fast paths (incremental counts, frontier growth, a forward
// search for unlabelled cells) must give exactly what the plain reading of its
// rules gives. The reference below is that plain reading: every count is a
// full rescan and every search starts over from the first cell.
#include "core/StreamRedirect.h"
#include "DungeonTestSupport.h"

#include "core/GenericException.h"
#include "core/Random.h"
#include "core/StreamRedirect.h"
#include "dungeon/Map.h"
#include "dungeon/MapGenerator.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Grid = std::vector<std::vector<int>>;

// Guards the test against a reference that does not finish; the seeds below
// all finish far earlier.
constexpr long referenceRoundLimit = 50000000;

// This class and the generator draw from one shared Random, so one draw too many or too few shifts
// all that follow. Grids are indexed [x][y], with 0 for wall and 1 for floor. Call generate or
// generateLarge first, then findRooms, then placeStartAndEnd, since each reads what the one before
// left.
class ReferenceGenerator {
public:
    ReferenceGenerator(int width, int height, int seed)
        : width(width), height(height), terrain(width, std::vector<int>(height, 0)),
          roomIds(width, std::vector<int>(height, 0)) {
        Random::seed(static_cast<std::uint32_t>(seed));
    }

    void generate(float p) {
        randomFill(p);
        for (int i = 0; i < 5; ++i) {
            // With these limits 2 to 4 walls give floor, none or more than 5 give wall, and at 1
            // or 5 a draw gives wall about two times in three.
            applyRule(5, 1, 0.67f, false);
        }
        connectRegions(true, 10);
        for (int i = 0; i < 3; ++i) {
            // No count reaches a lower limit of -1, so this smooths without draws: five or more
            // walls give wall, fewer give floor. That can close passages, so the regions are
            // joined again after each pass.
            applyRule(5, -1, 1.0f, false);
            connectRegions(false, 10);
        }
    }

    void generateLarge(float p) {
        randomFill(p);
        for (int i = 0; i < 8; ++i) {
            applyRule(5, 1, 0.75f, false);
        }
        // None of these four passes draws. The 9 keeps wall only where the whole 3 by 3 block is
        // wall, the 1 then walls every cell touching wall, the 6 smooths, and the 8 fills floor
        // cells whose eight neighbours are all wall.
        applyRule(9, -1, 1.0f, false);
        applyRule(1, -1, 1.0f, false);
        applyRule(6, -1, 1.0f, false);
        applyRule(8, -1, 1.0f, true);
        connectRegions(true, 10);
    }

    // Splits the floor into rooms, widest places first. In w, 1 is wall, 0 floor without a label,
    // 2 floor set aside for this round, and 3 upwards a room whose id is the label less 2. At r =
    // 5 only the middles of clear 11 by 11 squares take part; at r = 0 every floor cell does, so
    // none is left without a room.
    void findRooms() {
        Grid w(width, std::vector<int>(height, 0));
        forEachCell([&](int x, int y) { w[x][y] = terrain[x][y] == 0 ? 1 : 0; });
        int label = 3;
        for (int r = 5; r >= 0; --r) {
            forEachCell([&](int x, int y) {
                if (terrain[x][y] != 0 && touchesWall(x, y, r)) {
                    // This cannot wipe out a label: a labelled cell had no wall within a larger
                    // radius, so it has none within this one.
                    w[x][y] = 2;
                }
            });
            bool changed = true;
            while (changed) {
                changed = false;
                // Rooms grow by one ring a pass. Reading the snapshot keeps a label given in this
                // pass from spreading on within it, which would make the result depend on the scan
                // order.
                const Grid snapshot = w;
                forEachCell([&](int x, int y) {
                    if (w[x][y] == 0) {
                        const int chosen = tally(snapshot, x, y);
                        if (chosen != 0) {
                            w[x][y] = chosen;
                            changed = true;
                        }
                    }
                });
            }
            while (true) {
                int fx = -1;
                int fy = -1;
                forEachCell([&](int x, int y) {
                    if (fx < 0 && w[x][y] == 0) {
                        fx = x;
                        fy = y;
                    }
                });
                if (fx < 0) {
                    break;
                }
                // The flood below goes four ways but tally looks eight ways, so a cell that meets
                // a new room only at a corner joins it here instead of starting another.
                const int chosen = tally(w, fx, fy);
                if (chosen != 0) {
                    w[fx][fy] = chosen;
                } else {
                    floodFill(w, fx, fy, 0, label);
                    ++label;
                }
            }
            forEachCell([&](int x, int y) {
                if (w[x][y] == 2) {
                    w[x][y] = 0;
                }
            });
        }
        forEachCell([&](int x, int y) {
            if (w[x][y] > 2) {
                roomIds[x][y] = w[x][y] - 2;
                roomCells[w[x][y] - 2].emplace_back(x, y);
                // Makes an empty list for a room without neighbours, so connections has the same
                // keys as roomCells.
                connections[w[x][y] - 2];
            }
        });
        forEachCell([&](int x, int y) {
            if (w[x][y] <= 2) {
                return;
            }
            const std::pair<int, int> next[4] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
            for (const auto& [nx, ny] : next) {
                if (inside(nx, ny) && w[nx][ny] > 2 && w[nx][ny] != w[x][y]) {
                    connect(w[x][y] - 2, w[nx][ny] - 2);
                    connect(w[nx][ny] - 2, w[x][y] - 2);
                }
            }
        });
    }

    // Prefers dead ends, rooms with exactly one contact, and falls back to all rooms when there
    // are fewer than two. A lone room gets both start and end, with no draw for the room, and they
    // may share a cell.
    void placeStartAndEnd() {
        if (roomCells.empty()) {
            throw GenericException("No rooms on this map to place starting or end position!");
        }
        int startRoom = 1;
        int endRoom = 1;
        if (roomCells.size() > 1) {
            std::vector<int> pool;
            for (const auto& [id, list] : connections) {
                if (list.size() == 1) {
                    pool.push_back(id);
                }
            }
            if (pool.size() < 2) {
                pool.clear();
                for (const auto& entry : connections) {
                    pool.push_back(entry.first);
                }
            }
            const int k = static_cast<int>(pool.size());
            const int s = Random::next() % k;
            // Drawing from one fewer and stepping over s gives a second, different room: with k =
            // 3 and s = 1, a draw of 0 stays 0 and a draw of 1 becomes 2. Two or more rooms exist
            // here, so k - 1 is not zero.
            int e = Random::next() % (k - 1);
            if (e >= s) {
                ++e;
            }
            startRoom = pool[s];
            endRoom = pool[e];
        }
        const auto start = randomCell(startRoom);
        startX = start.first;
        startY = start.second;
        const auto end = randomCell(endRoom);
        endX = end.first;
        endY = end.second;
    }

    int width;
    int height;
    Grid terrain;
    Grid roomIds;
    std::map<int, std::vector<std::pair<int, int>>> roomCells;
    std::map<int, std::vector<int>> connections;
    int startX = -1;
    int startY = -1;
    int endX = -1;
    int endY = -1;

private:
    template <typename Visit> void forEachCell(Visit visit) {
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y) {
                visit(x, y);
            }
        }
    }

    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    bool interior(int x, int y) const {
        return x >= 1 && x <= width - 2 && y >= 1 && y <= height - 2;
    }

    bool wallOrOutside(int x, int y) const { return !inside(x, y) || terrain[x][y] == 0; }

    // Looks at the square of side 2r + 1 around the cell, which is the cell alone for r = 0.
    // Places outside the grid count as wall.
    bool touchesWall(int x, int y, int r) const {
        for (int dx = -r; dx <= r; ++dx) {
            for (int dy = -r; dy <= r; ++dy) {
                if (wallOrOutside(x + dx, y + dy)) {
                    return true;
                }
            }
        }
        return false;
    }

    // Gives the commoner of the first two room labels met in the 3 by 3 block, or 0 if there is
    // none. A third label is passed over and a tie goes to the second: with 3 and then 4 found
    // twice each, the answer is 4.
    int tally(const Grid& grid, int x, int y) const {
        int a = 0;
        int countA = 0;
        int b = 0;
        int countB = 0;
        for (int nx = x - 1; nx <= x + 1; ++nx) {
            for (int ny = y - 1; ny <= y + 1; ++ny) {
                if (!inside(nx, ny) || grid[nx][ny] <= 2) {
                    continue;
                }
                const int v = grid[nx][ny];
                if (a == 0) {
                    a = v;
                    countA = 1;
                } else if (v == a) {
                    ++countA;
                } else if (b == 0) {
                    b = v;
                    countB = 1;
                } else if (v == b) {
                    ++countB;
                }
            }
        }
        if (a == 0) {
            return 0;
        }
        return countB >= countA ? b : a;
    }

    void connect(int a, int b) {
        std::vector<int>& list = connections[a];
        if (std::find(list.begin(), list.end(), b) == list.end()) {
            list.push_back(b);
        }
    }

    std::pair<int, int> randomCell(int room) {
        const auto& cells = roomCells.at(room);
        return cells[Random::next() % cells.size()];
    }

    void randomFill(float p) {
        forEachCell([&](int x, int y) { terrain[x][y] = p > Random::fraction() ? 0 : 1; });
    }

    // Here m counts the walls in the 3 by 3 block, the cell itself and places outside the grid
    // included. A count beyond either limit gives wall, one between them floor, and one equal to a
    // limit is left to chance. Results go into next, so a changed cell does not affect its
    // neighbours in the same pass.
    void applyRule(int upper, int lower, float chance, bool keepWalls) {
        Grid next = terrain;
        forEachCell([&](int x, int y) {
            if (keepWalls && terrain[x][y] == 0) {
                next[x][y] = 0;
                return;
            }
            int m = 0;
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy) {
                    m += wallOrOutside(x + dx, y + dy) ? 1 : 0;
                }
            }
            bool wall = m < lower || m > upper;
            if (!wall && (m == lower || m == upper)) {
                // Only a chance between 0 and 1 uses a draw, so passes with 1.0 leave Random
                // untouched.
                if (chance >= 1) {
                    wall = true;
                } else if (chance > 0) {
                    wall = chance > Random::fraction();
                }
            }
            next[x][y] = wall ? 0 : 1;
        });
        terrain = next;
    }

    // Plain depth-first searches with a fresh visited grid per call.
    int floodFill(Grid& grid, int x, int y, int from, int to) {
        if (grid[x][y] != from) {
            return 0;
        }
        std::vector<std::vector<bool>> visited(width, std::vector<bool>(height, false));
        std::vector<std::pair<int, int>> stack{{x, y}};
        grid[x][y] = to;
        int count = 0;
        while (!stack.empty()) {
            const auto [cx, cy] = stack.back();
            stack.pop_back();
            ++count;
            const std::pair<int, int> next[4] = {
                {cx - 1, cy}, {cx, cy - 1}, {cx + 1, cy}, {cx, cy + 1}};
            for (const auto& [nx, ny] : next) {
                if (inside(nx, ny) && grid[nx][ny] == from && !visited[nx][ny]) {
                    stack.emplace_back(nx, ny);
                    grid[nx][ny] = to;
                    visited[nx][ny] = true;
                }
            }
        }
        return count;
    }

    int countRegion(const Grid& grid, int x, int y, int value, int limit) {
        if (grid[x][y] != value) {
            return 0;
        }
        std::vector<std::vector<bool>> visited(width, std::vector<bool>(height, false));
        std::vector<std::pair<int, int>> stack{{x, y}};
        visited[x][y] = true;
        int popped = 0;
        while (!stack.empty()) {
            const auto [cx, cy] = stack.back();
            stack.pop_back();
            ++popped;
            const std::pair<int, int> next[4] = {
                {cx - 1, cy}, {cx, cy - 1}, {cx + 1, cy}, {cx, cy + 1}};
            for (const auto& [nx, ny] : next) {
                if (inside(nx, ny) && grid[nx][ny] == value && !visited[nx][ny]) {
                    stack.emplace_back(nx, ny);
                    visited[nx][ny] = true;
                }
            }
            // Stacked cells are already marked and each is counted once, so this sum never exceeds
            // the region's true size and the search can stop at the limit. A negative limit counts
            // to the end.
            const int found = popped + static_cast<int>(stack.size());
            if (limit >= 0 && found >= limit) {
                return found;
            }
        }
        return popped;
    }

    // Joins the floor to one main region until at most tolerance cells lie outside it, then walls
    // those up. In work, 2 is wall, 0 floor not yet joined and 1 the main region.
    void connectRegions(bool tunnel, int tolerance) {
        Grid work(width, std::vector<int>(height, 2));
        forEachCell([&](int x, int y) { work[x][y] = terrain[x][y] == 0 ? 2 : 0; });
        int d = 4;
        int x = 0;
        int y = 0;
        long rounds = 0;
        while (true) {
            ASSERT_LT(++rounds, referenceRoundLimit) << "reference found no main region";
            x = Random::next() % width;
            y = Random::next() % height;
            if (work[x][y] != 0) {
                continue;
            }
            // The size asked for shrinks each time a floor cell fails it: on 30 by 30 it is 225,
            // then 180, then 150, so a map of small regions still gets a main one.
            const int limit = width * height / d;
            if (countRegion(work, x, y, 0, limit) >= limit) {
                break;
            }
            ++d;
        }
        floodFill(work, x, y, 0, 1);
        x = Random::next() % width;
        y = Random::next() % height;
        int misses = 1;
        while (true) {
            ASSERT_LT(++rounds, referenceRoundLimit) << "reference did not connect the regions";
            if (work[x][y] == 0) {
                digFrom(work, x, y, tunnel);
                misses = 0;
            }
            int z = 0;
            forEachCell([&](int cx, int cy) { z += work[cx][cy] == 0 ? 1 : 0; });
            if (z <= tolerance) {
                forEachCell([&](int cx, int cy) {
                    if (work[cx][cy] == 0) {
                        terrain[cx][cy] = 0;
                    }
                });
                return;
            }
            ++misses;
            x = Random::next() % width;
            y = Random::next() % height;
            if (misses > 30) {
                forEachCell([&](int cx, int cy) {
                    // Each unjoined cell is taken with a chance of one in z and the last one taken
                    // wins; if none is, the blind pick above stands. The test for 0 comes first,
                    // so other cells use no draw. Here z is above tolerance, so the modulus is not
                    // zero.
                    if (work[cx][cy] == 0 && Random::next() % z == 0) {
                        x = cx;
                        y = cy;
                    }
                });
            }
        }
    }

    void digFrom(Grid& work, int x, int y, bool tunnel) {
        // Drawn before the edge check, so a cell on the border uses up a draw though nothing is
        // dug.
        const int r = Random::next() % 4;
        const int dx = r == 2 ? -1 : r == 3 ? 1 : 0;
        const int dy = r == 0 ? -1 : r == 1 ? 1 : 0;
        if (!interior(x, y)) {
            return;
        }
        while (work[x][y] == 0) {
            x += dx;
            y += dy;
            if (!interior(x, y)) {
                return;
            }
        }
        if (!tunnel) {
            // Opens a single wall cell. If it does not touch the main region it stays 0 and
            // extends the region it was dug from, so a later dig can go on from there.
            work[x][y] = 0;
            terrain[x][y] = 1;
            if (work[x - 1][y] == 1 || work[x + 1][y] == 1 || work[x][y - 1] == 1 ||
                work[x][y + 1] == 1) {
                floodFill(work, x, y, 0, 1);
            }
            return;
        }
        while (work[x][y] == 2) {
            x += dx;
            y += dy;
            if (!interior(x, y)) {
                return;
            }
        }
        // The line ran into another unjoined region, and nothing has been changed yet.
        if (work[x][y] != 1) {
            return;
        }
        // Digs back from the main region. Heading right over 0 2 2 1 at x = 3 to 6, the walk ends
        // at 6, cells 5 and 4 are opened, and the flood from 4 turns 3, 4 and 5 into 1.
        int cx = x - dx;
        int cy = y - dy;
        while (true) {
            work[cx][cy] = 0;
            terrain[cx][cy] = 1;
            if (!interior(cx - dx, cy - dy) || work[cx - dx][cy - dy] == 0) {
                break;
            }
            cx -= dx;
            cy -= dy;
        }
        floodFill(work, cx, cy, 0, 1);
    }
};

// Seed 0 stands for the current time, so the ranges leave it out.
struct ReferenceCase {
    int width;
    int height;
    bool large;
    int firstSeed;
    int seedCount;
};

class GeneratorReference : public testing::TestWithParam<ReferenceCase> {};

std::string runReference(ReferenceGenerator& reference, bool large) {
    if (large) {
        reference.generateLarge(0.45f);
    } else {
        reference.generate(0.45f);
    }
    // A failed ASSERT leaves only connectRegions and generate carries on, so this must be asked
    // before the level is used.
    if (testing::Test::HasFatalFailure()) {
        return "";
    }
    reference.findRooms();
    try {
        reference.placeStartAndEnd();
    } catch (const GenericException& error) {
        return error.what();
    }
    return "";
}

// Makes the same calls with the same 0.45 as runReference. The exception becomes text, so a seed
// that gives no rooms is compared like the others.
std::string runGenerator(Map& map, int seed, bool large) {
    const StreamRedirect quiet(std::cout);
    MapGenerator generator(map, seed);
    if (large) {
        generator.generateLarge(0.45f);
    } else {
        generator.generate(0.45f);
    }
    generator.findRooms();
    try {
        generator.placeStartAndEnd();
    } catch (const GenericException& error) {
        return error.what();
    }
    return "";
}

// The ASSERT on each cell returns at the first difference, so a wrong level does not print a
// message for every cell.
void expectSameLevel(const ReferenceGenerator& reference, const Map& map) {
    for (int x = 0; x < reference.width; ++x) {
        for (int y = 0; y < reference.height; ++y) {
            ASSERT_EQ(map.getTile(x, y), reference.terrain[x][y]) << "terrain at " << x << " " << y;
            ASSERT_EQ(map.getRoomId(x, y), reference.roomIds[x][y]) << "room at " << x << " " << y;
        }
    }
    ASSERT_EQ(map.getRooms().size(), reference.roomCells.size());
    for (const auto& [id, room] : map.getRooms()) {
        EXPECT_EQ(room.getCells(), reference.roomCells.at(id)) << "cells of room " << id;
        std::vector<int> neighbours;
        for (const MapRoom* other : room.getConnections()) {
            neighbours.push_back(other->getId());
        }
        EXPECT_EQ(neighbours, reference.connections.at(id)) << "contacts of room " << id;
    }
    EXPECT_EQ(map.startX, reference.startX);
    EXPECT_EQ(map.startY, reference.startY);
    EXPECT_EQ(map.endX, reference.endX);
    EXPECT_EQ(map.endY, reference.endY);
}

TEST_P(GeneratorReference, GivesTheSameLevelAsThePlainReading) {
    const ReferenceCase& level = GetParam();
    for (int seed = level.firstSeed; seed < level.firstSeed + level.seedCount; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ReferenceGenerator reference(level.width, level.height, seed);
        const std::string referenceError = runReference(reference, level.large);
        ASSERT_FALSE(HasFatalFailure());
        // Must be drawn before the generator runs, since that uses the same Random. It is the
        // first number after the finished reference level.
        const int referenceNext = Random::next();

        Map map(level.width, level.height);
        const std::string error = runGenerator(map, seed, level.large);
        EXPECT_EQ(error, referenceError);
        expectSameLevel(reference, map);
        // The same number of draws, so everything drawn later agrees too.
        EXPECT_EQ(Random::next(), referenceNext);
        if (HasFailure()) {
            return;
        }
    }
}

// Sizes that are not square show up a swapped width and height. The 100 seeds from -120 end at
// -21, short of 0. Test names come out as 30x30Small or 48x48Large.
INSTANTIATE_TEST_SUITE_P(Sizes, GeneratorReference,
                         testing::Values(ReferenceCase{30, 30, false, 1, 300},
                                         ReferenceCase{17, 23, false, 1000, 100},
                                         ReferenceCase{45, 12, false, -120, 100},
                                         ReferenceCase{48, 48, true, 1, 60},
                                         ReferenceCase{70, 33, true, 500, 40}),
                         [](const testing::TestParamInfo<ReferenceCase>& info) {
                             const ReferenceCase& level = info.param;
                             return std::to_string(level.width) + "x" +
                                    std::to_string(level.height) +
                                    (level.large ? "Large" : "Small");
                         });

} // namespace
