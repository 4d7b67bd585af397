/*
 * Checks where LevelBuilder puts the chest and the stairs by reading the map's tile layers and
 * terrain afterwards. One test builds whole levels over many seeds, keeping map and chest together
 * in a Level. The other two draw a tiny map as text, label its rooms with findRooms and set start
 * and end by hand, so that addChest can be tried without build. In each case addChest comes last.
 */
#include "core/StreamRedirect.h"
#include "dungeon/DungeonTestSupport.h"
#include "dungeon/LevelBuilder.h"
#include "dungeon/MapFillDungeon.h"

#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

const unsigned chestTile = 928;
const unsigned upStairsTile = 896;
const unsigned downStairsTile = 897;

struct Level {
    Map map{30, 30};
    std::optional<MapRoom::Cell> chest;
};

// As the game builds a level: generated, dressed, then the chest.
void buildLevel(Level& level, int seed) {
    std::ostringstream progress;
    // Locals are destroyed in reverse order, so the redirect ends before the stream it writes to
    // is gone.
    const StreamRedirect quiet(std::cout, progress);
    LevelBuilder builder(level.map, seed);
    builder.build();
    level.chest = builder.addChest();
}

// Whether something is drawn over the figures there: the upper half of a
// tall object or of a wall hanging.
bool isCovered(const Map& map, int x, int y) {
    return map.getLayerTile(x, y, MapFillDungeon::ObjectTopLayer) != 0 ||
           map.getLayerTile(x, y, MapFillDungeon::HangingLayer) != 0;
}

// Seed 8 once had its chest where no chest could be drawn, 1000 too, and
// 2004 its down stairs under the top of an obelisk; the rest is a sweep.
std::vector<int> sweptSeeds() {
    std::vector<int> seeds = {8, 1000, 2004};
    for (int seed = 1; seed <= 300; ++seed) {
        seeds.push_back(seed);
    }
    return seeds;
}

TEST(LevelBuilder, TheChestAndTheStairsAreAlwaysDrawnAndNeverCovered) {
    for (const int seed : sweptSeeds()) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Level level;
        buildLevel(level, seed);
        const Map& map = level.map;
        ASSERT_TRUE(level.chest.has_value());
        const auto [chestX, chestY] = *level.chest;
        EXPECT_EQ(map.getLayerTile(chestX, chestY, MapFillDungeon::ObjectLayer), chestTile);
        EXPECT_EQ(map.getLayerTile(map.startX, map.startY, MapFillDungeon::ObjectLayer),
                  upStairsTile);
        EXPECT_EQ(map.getLayerTile(map.endX, map.endY, MapFillDungeon::ObjectLayer),
                  downStairsTile);
        EXPECT_FALSE(isCovered(map, chestX, chestY));
        EXPECT_FALSE(isCovered(map, map.startX, map.startY));
        EXPECT_FALSE(isCovered(map, map.endX, map.endY));
        // Regions are counted four ways, so a solid chest in a passage one cell wide would leave
        // two of them.
        EXPECT_EQ(dungeontest::countRegions(
                      map, [&map](int x, int y) { return map.getTile(x, y) == Map::Floor; }),
                  1)
            << "the chest cuts no way";
    }
}

TEST(LevelBuilder, ACorridorWithNoRoomForAnObstacleShowsAPassableChest) {
    // The floor is five cells in a row with the stairs at x = 1 and x = 5. A solid chest at 2, 3
    // or 4 would part them, so it has to leave its cell as floor.
    const auto map = dungeontest::mapFrom({"#######", "#.....#", "#######"});
    LevelBuilder builder(*map, 3);
    builder.getGenerator().findRooms();
    map->startX = 1;
    map->startY = 1;
    map->endX = 5;
    map->endY = 1;

    const std::optional<MapRoom::Cell> chest = builder.addChest();
    ASSERT_TRUE(chest.has_value());
    const auto [x, y] = *chest;
    EXPECT_FALSE(map->isStartOrEnd(x, y));
    EXPECT_EQ(map->getLayerTile(x, y, MapFillDungeon::ObjectLayer), chestTile);
    EXPECT_EQ(map->getTile(x, y), Map::Floor) << "the way along the corridor stays open";
}

TEST(LevelBuilder, ALevelWithNoFreeCellHasNoChest) {
    // The only two floor cells become the start and the end.
    const auto map = dungeontest::mapFrom({"####", "#..#", "####"});
    LevelBuilder builder(*map, 3);
    builder.getGenerator().findRooms();
    map->startX = 1;
    map->startY = 1;
    map->endX = 2;
    map->endY = 1;
    EXPECT_FALSE(builder.addChest().has_value());
}

} // namespace
