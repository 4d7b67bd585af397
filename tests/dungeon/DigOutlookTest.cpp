#include "DungeonTestSupport.h"

#include "dungeon/DigOutlook.h"
#include "dungeon/Map.h"
#include "dungeon/MapGenerator.h"
#include "dungeon/RegionGrid.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using dungeontest::mapFrom;
using dungeontest::scatter;

class OpenGenerator : public MapGenerator {
public:
    using MapGenerator::digFrom;
    using MapGenerator::MapGenerator;
};

bool isInterior(const RegionGrid& work, int x, int y) {
    return x >= 1 && x <= work.getWidth() - 2 && y >= 1 && y <= work.getHeight() - 2;
}

// The dig rules read plainly: from (x, y) through its unjoined run, then (with
// a tunnel) through the rock, never leaving the interior; without a tunnel it
// opens the wall it stops on, with one it must come out on joined floor.
bool digWouldChange(const RegionGrid& work, int x, int y, int dx, int dy, bool tunnel) {
    if (!isInterior(work, x, y)) {
        return false;
    }
    while (work.get(x, y) == RegionGrid::Unjoined) {
        x += dx;
        y += dy;
        if (!isInterior(work, x, y)) {
            return false;
        }
    }
    if (!tunnel) {
        return true;
    }
    while (work.get(x, y) == RegionGrid::Wall) {
        x += dx;
        y += dy;
        if (!isInterior(work, x, y)) {
            return false;
        }
    }
    return work.get(x, y) == RegionGrid::Joined;
}

// Tries every dig from every unjoined cell.
bool plainCanDigAnywhere(const RegionGrid& work, bool tunnel) {
    static constexpr int steps[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    for (int x = 0; x < work.getWidth(); ++x) {
        for (int y = 0; y < work.getHeight(); ++y) {
            if (work.get(x, y) != RegionGrid::Unjoined) {
                continue;
            }
            for (const auto& [dx, dy] : steps) {
                if (digWouldChange(work, x, y, dx, dy, tunnel)) {
                    return true;
                }
            }
        }
    }
    return false;
}

// Digs from unjoined cells picked by a fixed scattering and asks the outlook
// after every `askEvery` attempts, until no dig can change the grid any more.
void expectAgreementWhileDigging(Map& map, RegionGrid& work, DigOutlook& outlook, bool tunnel,
                                 int askEvery) {
    OpenGenerator generator(map, 3);
    int asked = 0;
    for (std::uint32_t attempt = 1; attempt <= 200000; ++attempt) {
        const int unjoined = work.getUnjoinedCount();
        if (unjoined > 0) {
            int x = 0;
            int y = 0;
            work.locateUnjoined(static_cast<int>(scatter(attempt) % unjoined), x, y);
            generator.digFrom(work, x, y, tunnel);
        }
        if (attempt % askEvery != 0) {
            continue;
        }
        ++asked;
        const bool expected = plainCanDigAnywhere(work, tunnel);
        ASSERT_EQ(outlook.canDigAnywhere(), expected) << "after " << attempt << " attempts";
        if (!expected) {
            // Asking again without a change keeps the answer.
            ASSERT_FALSE(outlook.canDigAnywhere());
            EXPECT_GT(asked, 1) << "the digging should have had something to do";
            return;
        }
    }
    FAIL() << "the digging never ran out";
}

struct HandMadeCase {
    const char* name;
    std::vector<std::string> rows;
    // The cell whose region is joined first.
    int mainX;
    int mainY;
    bool tunnel;
    bool canDig;
};

class DigOutlookOnHandMadeMaps : public testing::TestWithParam<HandMadeCase> {};

TEST_P(DigOutlookOnHandMadeMaps, AgreesWithTryingEveryDig) {
    const HandMadeCase& level = GetParam();
    const auto map = mapFrom(level.rows);
    RegionGrid work(*map);
    DigOutlook outlook(work, level.tunnel);
    work.join(level.mainX, level.mainY);
    ASSERT_EQ(plainCanDigAnywhere(work, level.tunnel), level.canDig) << "the case itself";
    EXPECT_EQ(outlook.canDigAnywhere(), level.canDig);
    EXPECT_EQ(outlook.canDigAnywhere(), level.canDig);
}

const std::vector<std::string> hallsInLine = {
    "############",
    "#...####...#",
    "#...####...#",
    "############",
};
const std::vector<std::string> hallsOnlyDiagonal = {
    "#########", "#...#####", "#...#####", "#####...#", "#####...#", "#########",
};
// Unjoined floor on the outer ring and in a corner that only the ring could
// reach: no dig may leave the interior.
const std::vector<std::string> floorOnTheRing = {
    "#....###", "########", "#..#####", "#..#####", "########", "......##",
};

INSTANTIATE_TEST_SUITE_P(
    Maps, DigOutlookOnHandMadeMaps,
    testing::Values(
        HandMadeCase{"HallsInLineWithTunnels", hallsInLine, 1, 1, true, true},
        HandMadeCase{"HallsInLineWithoutTunnels", hallsInLine, 1, 1, false, true},
        HandMadeCase{"HallsOnlyDiagonalWithTunnels", hallsOnlyDiagonal, 1, 1, true, false},
        HandMadeCase{"HallsOnlyDiagonalWithoutTunnels", hallsOnlyDiagonal, 1, 1, false, true},
        HandMadeCase{"FloorOnTheRingWithTunnels", floorOnTheRing, 1, 2, true, false},
        HandMadeCase{"FloorOnTheRingWithoutTunnels", floorOnTheRing, 1, 2, false, false},
        HandMadeCase{"NothingUnjoined", {"#####", "#...#", "#####"}, 1, 1, true, false}),
    [](const testing::TestParamInfo<HandMadeCase>& info) { return info.param.name; });

struct CaveCase {
    unsigned width;
    unsigned height;
    // Percent of the cells that start as floor.
    std::uint32_t floorShare;
    bool tunnel;
    int askEvery;
};

class DigOutlookWhileDigging : public testing::TestWithParam<CaveCase> {};

// Joins, opened walls and tunnels change what can still be dug between two
// questions; the outlook keeps only what changed and what could still help.
TEST_P(DigOutlookWhileDigging, AgreesWithTryingEveryDig) {
    const CaveCase& cave = GetParam();
    Map map(cave.width, cave.height);
    for (unsigned x = 0; x < cave.width; ++x) {
        for (unsigned y = 0; y < cave.height; ++y) {
            if (scatter(x * cave.height + y + 77) % 100 < cave.floorShare) {
                map.setFloor(x, y);
            }
        }
    }
    RegionGrid work(map);
    DigOutlook outlook(work, cave.tunnel);
    int x = 0;
    int y = 0;
    work.locateUnjoined(work.getUnjoinedCount() / 2, x, y);
    work.join(x, y);
    expectAgreementWhileDigging(map, work, outlook, cave.tunnel, cave.askEvery);
}

INSTANTIATE_TEST_SUITE_P(
    Caves, DigOutlookWhileDigging,
    testing::Values(CaveCase{40, 30, 45, true, 1}, CaveCase{40, 30, 55, true, 1},
                    CaveCase{64, 48, 50, true, 7}, CaveCase{33, 70, 35, true, 3},
                    CaveCase{40, 30, 45, false, 1}, CaveCase{64, 48, 60, false, 5}),
    [](const testing::TestParamInfo<CaveCase>& info) {
        const CaveCase& cave = info.param;
        return std::to_string(cave.width) + "x" + std::to_string(cave.height) + "Floor" +
               std::to_string(cave.floorShare) + (cave.tunnel ? "Tunnels" : "NoTunnels") +
               "AskEvery" + std::to_string(cave.askEvery);
    });

} // namespace
