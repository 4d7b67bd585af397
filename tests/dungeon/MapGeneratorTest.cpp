/*
 * Checks how a map of walls and floor becomes a playable level: the wall-counting rule, the
 * joining of separate floor regions, the split into rooms and the choice of stairs. Hand-drawn
 * maps test one step at a time against an exact picture, while whole levels are generated for many
 * seeds and checked for properties that must hold whatever the layout. Rooms have to be on the
 * map, from findRooms or set by hand, before stairs or random room cells can be chosen. The
 * generator draws from the shared Random, so tests that replay its draws reseed right before the
 * step they measure.
 */
#include "DungeonTestSupport.h"

#include "core/GenericException.h"
#include "core/Random.h"
#include "core/StreamRedirect.h"
#include "dungeon/Map.h"
#include "dungeon/MapGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <set>
#include <string>
#include <vector>

namespace {

using dungeontest::countRegions;
using dungeontest::mapFrom;
using dungeontest::terrainOf;

// Opens the automaton and the region connection to hand-made maps.
class OpenGenerator : public MapGenerator {
public:
    using MapGenerator::applyRule;
    using MapGenerator::closeGaps;
    using MapGenerator::connectRegions;
    using MapGenerator::MapGenerator;
};

struct RuleCase {
    const char* name;
    std::vector<std::string> before;
    // More walls than this in the three by three square make the cell a wall. Exactly this many
    // leave it to chance.
    int upper;
    // Fewer walls than this also make a wall, which puts pillars into wide open floor. A value of
    // -1 switches this off, since no count is below it.
    int lower;
    // Compared with a random fraction: 1 turns a cell on the upper edge into wall, 0 leaves it
    // floor.
    float chance;
    // Keeps existing walls whatever their count. In KeptWallsStayAndLoneFloorCloses the wall at
    // (2, 1) has just 4 walls in its square, far below the limit of 8, and still stays.
    bool keepWalls;
    std::vector<std::string> after;
};

class AutomatonRule : public testing::TestWithParam<RuleCase> {};

TEST_P(AutomatonRule, ComputesTheNextGenerationFromTheWholePreviousOne) {
    const RuleCase& rule = GetParam();
    const auto map = mapFrom(rule.before);
    OpenGenerator generator(*map, 1);
    // The counts must come from the old map. In AnyWallAroundMakesAWall the cell (2, 2) sees no
    // wall at first and stays floor; if the rule read its own results, the new wall at (1, 1)
    // would close it and the walls would spread across the hall.
    generator.applyRule(rule.upper, rule.lower, rule.chance, rule.keepWalls);
    EXPECT_EQ(terrainOf(*map), rule.after);
}

// The cell itself is part of the count, so the highest is nine. In SixWallsMakeAWall the top-left
// corner has five outside cells, itself and its neighbour, seven in all, and stays. The wall
// beside it has three outside cells plus two, five in all, and opens. The bottom-right corner
// reaches exactly six and stays because the chance is 1.
INSTANTIATE_TEST_SUITE_P(Rules, AutomatonRule,
                         testing::Values(
                             // Outside cells count as walls: corners see five, edges three.
                             RuleCase{"FiveWallsMakeAWall",
                                      {".....", ".....", ".....", "....."},
                                      5,
                                      -1,
                                      1.0f,
                                      false,
                                      {"#...#", ".....", ".....", "#...#"}},
                             RuleCase{"SixWallsMakeAWall",
                                      {"##...", ".....", "....#"},
                                      6,
                                      -1,
                                      1.0f,
                                      false,
                                      {"#....", ".....", "....#"}},
                             // A chance of 0 never passes the edge test, so only m < lower walls.
                             RuleCase{"NoWallAroundMakesAWall",
                                      {"#####", "#...#", "#...#", "#...#", "#####"},
                                      5,
                                      1,
                                      0.0f,
                                      false,
                                      {"#####", "#...#", "#.#.#", "#...#", "#####"}},
                             RuleCase{"KeptWallsStayAndLoneFloorCloses",
                                      {"#.###", "###.#", "#...#", "#####"},
                                      8,
                                      -1,
                                      1.0f,
                                      true,
                                      {"#####", "###.#", "#...#", "#####"}},
                             RuleCase{"FullSquaresOnlyStayWalls",
                                      {"#####", "#####", "##.##", "#####", "#####"},
                                      9,
                                      -1,
                                      1.0f,
                                      false,
                                      {"#####", "#...#", "#...#", "#...#", "#####"}},
                             RuleCase{"AnyWallAroundMakesAWall",
                                      {"#######", "#.....#", "#.....#", "#.....#", "#######"},
                                      1,
                                      -1,
                                      1.0f,
                                      false,
                                      {"#######", "#######", "##...##", "#######", "#######"}}),
                         [](const testing::TestParamInfo<RuleCase>& info) {
                             return info.param.name;
                         });

TEST(AutomatonRule, DrawsOnlyForCountsOnTheEdgeOfTheRule) {
    // Three by three floor: corners see five walls (upper edge, one draw
    // each, in scan order), sides three, the centre none (below lower).
    const std::uint32_t seed = 12345;
    const auto map = mapFrom({"...", "...", "..."});
    OpenGenerator generator(*map, static_cast<int>(seed));
    // The generator already exists at this point, so anything its constructor does to Random has
    // no effect on the replay.
    Random::seed(seed);
    std::vector<bool> cornerWalls;
    for (int corner = 0; corner < 4; ++corner) {
        // The same comparison as the rule makes, taken in advance to predict the four corners.
        cornerWalls.push_back(0.67f > Random::fraction());
    }
    const int following = Random::next();
    Random::seed(seed);

    generator.applyRule(5, 1, 0.67f, false);
    const auto symbol = [](bool wall) { return wall ? '#' : '.'; };
    // The scan goes down each column before moving right, so the second draw belongs to the
    // bottom-left corner and the third to the top-right one. The centre has no wall in its square,
    // fewer than the lower limit of 1, and becomes a wall without a draw.
    const std::vector<std::string> expected = {
        {symbol(cornerWalls[0]), '.', symbol(cornerWalls[2])},
        {'.', '#', '.'},
        {symbol(cornerWalls[1]), '.', symbol(cornerWalls[3])},
    };
    EXPECT_EQ(terrainOf(*map), expected);
    // The fifth value follows only if four were used, so the sides and the centre drew nothing.
    EXPECT_EQ(Random::next(), following);
}

TEST(AutomatonRule, ClosingGapsRemovesOneCellWalls) {
    // Floor grows by a cell and shrinks back: the thin wall between the two
    // halls is gone, the outer wall is back.
    const auto map = mapFrom({"#######", "#..#..#", "#..#..#", "#..#..#", "#######"});
    OpenGenerator generator(*map, 1);
    // Every cell of this map touches floor, so growing opens all of it. Shrinking then brings back
    // just the outer ring, because the cells outside count as walls; nothing is left of the
    // dividing column to grow again.
    generator.closeGaps();
    EXPECT_EQ(terrainOf(*map),
              (std::vector<std::string>{"#######", "#.....#", "#.....#", "#.....#", "#######"}));
}

struct LevelCase {
    unsigned width;
    unsigned height;
    std::vector<int> seeds;
};

class GeneratedLevel : public testing::TestWithParam<LevelCase> {};

// Both ends are included, so seedRange(1, 400) gives 400 seeds. With first above last the list is
// empty.
std::vector<int> seedRange(int first, int last) {
    std::vector<int> seeds;
    for (int seed = first; seed <= last; ++seed) {
        seeds.push_back(seed);
    }
    return seeds;
}

// Checks the room numbers stored per cell against the cell lists of the rooms, in both directions,
// so that neither can drift from the other.
void expectEveryFloorCellInOneRoom(const Map& map) {
    std::size_t floor = 0;
    for (unsigned x = 0; x < map.getWidth(); ++x) {
        for (unsigned y = 0; y < map.getHeight(); ++y) {
            const bool open = map.getTile(x, y) == 1;
            floor += open ? 1 : 0;
            // Floor must have a room number of 1 or more, and any other cell must not.
            ASSERT_EQ(map.getRoomId(x, y) >= 1, open) << "cell " << x << " " << y;
        }
    }
    std::set<MapRoom::Cell> listed;
    int expectedNumber = 1;
    for (const auto& [number, room] : map.getRooms()) {
        ASSERT_EQ(number, expectedNumber++) << "room numbers run without gaps";
        for (const MapRoom::Cell& cell : room.getCells()) {
            ASSERT_EQ(map.getRoomId(cell.first, cell.second), number);
            // insert reports false for a cell that is already in the set, whether the same room or
            // another one listed it.
            ASSERT_TRUE(listed.insert(cell).second) << "cell listed twice";
        }
    }
    // The listed cells are distinct and carry a room number, which makes them floor. Equal counts
    // then mean that no floor cell is missing from the lists.
    EXPECT_EQ(listed.size(), floor);
}

// Contacts must be mutual and free of duplicates: if one room lists another, that one must list it
// back exactly once.
void expectRoomContactsBothWays(const Map& map) {
    for (const auto& [number, room] : map.getRooms()) {
        for (const MapRoom* other : room.getConnections()) {
            ASSERT_NE(other, &room);
            const auto& back = other->getConnections();
            // Rooms are compared by address. This works because the loop binds a reference to the
            // room held by the map, not to a copy.
            ASSERT_EQ(std::count(back.begin(), back.end(), &room), 1)
                << "rooms " << number << " and " << other->getId();
        }
    }
}

void expectStairsInDifferentLeafRooms(const Map& map) {
    ASSERT_EQ(map.getTile(map.startX, map.startY), 1);
    ASSERT_EQ(map.getTile(map.endX, map.endY), 1);
    const MapRoom& start = map.getRooms().at(map.getRoomId(map.startX, map.startY));
    const MapRoom& end = map.getRooms().at(map.getRoomId(map.endX, map.endY));
    // With a single room both stairs have to share it, so the remaining rules cannot apply.
    if (map.getRooms().size() == 1) {
        return;
    }
    EXPECT_NE(&start, &end);
    const auto leaves =
        std::count_if(map.getRooms().begin(), map.getRooms().end(),
                      [](const auto& entry) { return entry.second.getConnectionCount() == 1; });
    // A leaf room has one connection. Both stairs can only be in leaves when there are at least
    // two, so maps with fewer are held just to the rule of different rooms.
    if (leaves >= 2) {
        EXPECT_EQ(start.getConnectionCount(), 1);
        EXPECT_EQ(end.getConnectionCount(), 1);
    }
}

TEST_P(GeneratedLevel, IsOneConnectedCaveSplitIntoRoomsWithStairsInLeafRooms) {
    for (const int seed : GetParam().seeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Map map(GetParam().width, GetParam().height);
        dungeontest::generateLevel(map, seed);
        EXPECT_EQ(countRegions(map, [&map](int x, int y) { return map.getTile(x, y) == 1; }), 1);
        expectEveryFloorCellInOneRoom(map);
        expectRoomContactsBothWays(map);
        expectStairsInDifferentLeafRooms(map);
        // A fatal check inside a helper leaves that helper but not this test. Stopping here keeps
        // the report to the first failing seed.
        if (HasFailure()) {
            return;
        }
    }
}

// 39913 and 85315 (30 by 30) and 639 and 1454 (100 by 100) are levels whose
// region connection waits forever for floor that cannot be dug from.
INSTANTIATE_TEST_SUITE_P(Sizes, GeneratedLevel,
                         testing::Values(LevelCase{30, 30, seedRange(1, 400)},
                                         LevelCase{30, 30, {39913, 85315}},
                                         LevelCase{100, 100, {639, 1454}},
                                         LevelCase{47, 19, seedRange(-60, -1)},
                                         LevelCase{230, 205, {3, 4}}),
                         [](const testing::TestParamInfo<LevelCase>& info) {
                             // The index is needed because two cases are 30 by 30 and test names
                             // must differ: 30x30Case0 and 30x30Case1.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height) + "Case" +
                                    std::to_string(info.index);
                         });

TEST(MapGenerator, SameSeedSameLevel) {
    Map first(30, 30);
    Map second(30, 30);
    dungeontest::generateLevel(first, 4242);
    // The next value after each generation shows whether both runs used the same number of draws,
    // which equal maps alone would not prove.
    const int following = Random::next();
    dungeontest::generateLevel(second, 4242);
    EXPECT_EQ(terrainOf(first), terrainOf(second));
    EXPECT_EQ(first.startX, second.startX);
    EXPECT_EQ(first.startY, second.startY);
    EXPECT_EQ(first.endX, second.endX);
    EXPECT_EQ(first.endY, second.endY);
    EXPECT_EQ(Random::next(), following);
}

TEST(MapGenerator, SeedZeroStandsForTheCurrentSecond) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::time_t before = std::time(nullptr);
        Map first(30, 30);
        Map second(30, 30);
        dungeontest::generateLevel(first, 0);
        dungeontest::generateLevel(second, 0);
        // If the second changed on the way, the two levels may have had different seeds, so the
        // attempt is dropped. If it did not, both must have used the value in before.
        if (std::time(nullptr) != before) {
            continue;
        }
        Map timed(30, 30);
        // Passing that second as an ordinary seed must give the same level again.
        dungeontest::generateLevel(timed, static_cast<int>(before));
        EXPECT_EQ(terrainOf(first), terrainOf(second));
        EXPECT_EQ(terrainOf(first), terrainOf(timed));
        return;
    }
    FAIL() << "the clock kept changing seconds";
}

TEST(MapGenerator, OpenHallIsOneRoom) {
    std::vector<std::string> rows(15, "#" + std::string(13, '.') + "#");
    rows.front() = rows.back() = std::string(15, '#');
    const auto map = mapFrom(rows);
    MapGenerator generator(*map, 3);
    generator.findRooms();
    ASSERT_EQ(map->getRooms().size(), 1u);
    // The outer wall leaves 13 of the 15 cells in each direction, 169 cells, all in the one room.
    EXPECT_EQ(map->getRooms().at(1).getCells().size(), 13u * 13u);
    generator.placeStartAndEnd();
    EXPECT_EQ(map->getRoomId(map->startX, map->startY), 1);
    EXPECT_EQ(map->getRoomId(map->endX, map->endY), 1);
}

TEST(MapGenerator, HallsJoinedByANarrowGapAreConnected) {
    const auto map = mapFrom({
        "#################",
        "#.......#.......#",
        "#.......#.......#",
        "#.......#.......#",
        "#...............#",
        "#.......#.......#",
        "#.......#.......#",
        "#.......#.......#",
        "#################",
    });
    // Two halls of seven by seven cells meet in a single opening at (8, 4). That is too narrow to
    // merge them but enough to make them neighbours.
    MapGenerator generator(*map, 3);
    generator.findRooms();
    ASSERT_EQ(map->getRooms().size(), 2u);
    // Rooms are looked up through a cell in each hall because the test does not depend on which
    // one gets number 1.
    EXPECT_NE(map->getRoomId(1, 1), map->getRoomId(15, 1));
    const MapRoom& left = map->getRooms().at(map->getRoomId(1, 1));
    const MapRoom& right = map->getRooms().at(map->getRoomId(15, 1));
    // The lists hold non-const pointers, so the cast is there to build a comparable value; nothing
    // is changed through it.
    EXPECT_EQ(left.getConnections(), (std::vector<MapRoom*>{const_cast<MapRoom*>(&right)}));
    EXPECT_EQ(right.getConnections(), (std::vector<MapRoom*>{const_cast<MapRoom*>(&left)}));
}

// Two leaf rooms: room 1 of open floor, room 2 of occupied floor.
std::unique_ptr<Map> twoLeafRooms() {
    auto map = mapFrom({"..#", "##o"});
    // The numbers are set by hand instead of by findRooms, so the tests know which room holds the
    // occupied cell.
    map->setRoomId(0, 0, 1);
    map->setRoomId(1, 0, 1);
    map->setRoomId(2, 1, 2);
    // One connection each makes both rooms leaves, and therefore candidates for the stairs.
    map->connectRooms(1, 2);
    return map;
}

TEST(MapGenerator, StairsOnOccupiedFloorAreRejected) {
    // Collects the two different errors. If the start falls into room 2 it fails at once; if it
    // falls into room 1 the end has to go to room 2 and fails there. Twenty seeds must show both
    // outcomes.
    std::set<std::string> seen;
    for (int seed = 1; seed <= 20; ++seed) {
        const auto map = twoLeafRooms();
        MapGenerator generator(*map, seed);
        try {
            generator.placeStartAndEnd();
            // A non-fatal failure, so the remaining seeds are still tried.
            ADD_FAILURE() << "a stairs cell on occupied floor was accepted";
        } catch (const GenericException& error) {
            const std::string message = error.what();
            seen.insert(message);
            if (message == "Invalid end position found!") {
                // The start is kept when only the end fails.
                EXPECT_EQ(map->startY, 0);
                EXPECT_EQ(map->getRoomId(map->startX, map->startY), 1);
            } else {
                EXPECT_EQ(message, "Invalid starting position found!");
                // A rejected start is not stored: -1 still marks the position as unset.
                EXPECT_EQ(map->startX, -1);
            }
            EXPECT_EQ(map->endX, -1);
        }
    }
    EXPECT_EQ(seen.size(), 2u);
}

TEST(MapGenerator, MapWithoutRoomsHasNoPlaceForStairs) {
    const auto map = mapFrom({"###", "###"});
    MapGenerator generator(*map, 1);
    // Finding rooms on solid rock is no error in itself; it leaves none behind, and the two calls
    // that need a room then throw.
    generator.findRooms();
    try {
        generator.placeStartAndEnd();
        FAIL() << "no error";
    } catch (const GenericException& error) {
        EXPECT_STREQ(error.what(), "No rooms on this map to place starting or end position!");
    }
    EXPECT_THROW(generator.getRandomRoomCell(), GenericException);
}

TEST(MapGenerator, RandomRoomCellsAreOpenFloorAndSkipFullRooms) {
    // Room 2 is entirely occupied; asking for it must move on to room 1.
    for (int seed = 1; seed <= 30; ++seed) {
        const auto map = twoLeafRooms();
        // Leaves (0, 0) as the only open cell of both rooms, so each seed must give the same
        // answer.
        map->setTile(1, 0, 3);
        MapGenerator generator(*map, seed);
        const MapRoom::Cell& cell = generator.getRandomRoomCell();
        EXPECT_EQ(cell, MapRoom::Cell(0, 0));
    }
    const auto map = twoLeafRooms();
    // With room 1 full as well there is nothing to move on to, and the search must end in an
    // exception instead of going on forever.
    map->setTile(0, 0, 3);
    map->setTile(1, 0, 3);
    MapGenerator generator(*map, 1);
    EXPECT_THROW(generator.getRandomRoomCell(), GenericException);
}

TEST(MapGenerator, RandomRoomCellsOfALevelAvoidOccupiedCells) {
    Map map(30, 30);
    dungeontest::generateLevel(map, 77);
    // A second generator can work on the finished map without findRooms, since the rooms are
    // stored in the map.
    MapGenerator generator(map, 78);
    // Occupy every other cell of every room.
    for (const auto& [number, room] : map.getRooms()) {
        // Starting at index 1 leaves the first, third and further odd-placed cells open, so every
        // room keeps at least one cell that can be drawn.
        for (std::size_t i = 1; i < room.getCells().size(); i += 2) {
            map.setTile(room.getCells()[i].first, room.getCells()[i].second, 3);
        }
    }
    for (int draw = 0; draw < 200; ++draw) {
        const MapRoom::Cell& cell = generator.getRandomRoomCell();
        ASSERT_EQ(map.getTile(cell.first, cell.second), 1);
    }
}

struct ConnectCase {
    const char* name;
    std::vector<std::string> before;
    bool tunnel;
    std::vector<std::string> after;
};

class ConnectRegions : public testing::TestWithParam<ConnectCase> {};

// Unjoined floor on the outer ring can never be dug from; it must end as wall.
const std::vector<std::string> ringFloor = {
    "#..............#", "################", "#..............#", "#..............#",
    "#..............#", "#..............#", "#..............#", "################",
};
// The floor strip in row 0 is filled in, while the large hall below the dividing wall stays as it
// was.
const std::vector<std::string> ringFloorWalled = {
    "################", "################", "#..............#", "#..............#",
    "#..............#", "#..............#", "#..............#", "################",
};

// Mainly a test that the connection comes to an end. Floor that cannot be joined has to turn into
// wall, with or without tunnels, and the map must match the expected picture in every cell.
TEST_P(ConnectRegions, FinishesWithAllRemainingFloorConnected) {
    const auto map = mapFrom(GetParam().before);
    OpenGenerator generator(*map, 5);
    // Discards what the connection prints, so the test output stays readable.
    const StreamRedirect quiet(std::cout);
    generator.connectRegions(GetParam().tunnel, 10);
    EXPECT_EQ(terrainOf(*map), GetParam().after);
}

// In FewLooseCells the pair at the top and the single cell touch only at a corner, so they are
// separate regions. The larger one survives and the single cell becomes wall.
INSTANTIATE_TEST_SUITE_P(
    Maps, ConnectRegions,
    testing::Values(ConnectCase{"RingFloorWithTunnels", ringFloor, true, ringFloorWalled},
                    ConnectCase{"RingFloorWithoutTunnels", ringFloor, false, ringFloorWalled},
                    ConnectCase{"NoFloor", {"####", "####"}, true, {"####", "####"}},
                    ConnectCase{"FewLooseCells",
                                {"#####", "#..##", "###.#", "#####"},
                                true,
                                {"#####", "#..##", "#####", "#####"}}),
    [](const testing::TestParamInfo<ConnectCase>& info) { return info.param.name; });

TEST(ConnectRegions, TunnelsJoinDistantHalls) {
    std::vector<std::string> rows(20, std::string(24, '#'));
    // Draws two halls, columns 2 to 8 and 15 to 21, both over rows 2 to 17. Six columns of rock
    // lie between them.
    for (int y = 2; y < 18; ++y) {
        rows[y].replace(2, 7, 7, '.');
        rows[y].replace(15, 7, 7, '.');
    }
    const auto map = mapFrom(rows);
    OpenGenerator generator(*map, 9);
    const StreamRedirect quiet(std::cout);
    generator.connectRegions(true, 10);
    EXPECT_EQ(countRegions(*map, [&map](int x, int y) { return map->getTile(x, y) == 1; }), 1);
    // One region could also result from filling a hall with wall. A floor cell checked in each
    // hall shows that they were joined instead.
    EXPECT_EQ(map->getTile(2, 2), 1);
    EXPECT_EQ(map->getTile(21, 17), 1);
}

} // namespace
