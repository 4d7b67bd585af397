/*
 * Turns small hand-drawn maps into dressed ones and compares the tiles and cell types with
 * expected numbers. The tables cover the choice of tile quarters, the check that an obstacle
 * leaves a way through, and the cells an item accepts; the later tests place items and then dress
 * whole generated levels. Layers must be created before anything is drawn, and the passes run from
 * floor to wall faces, wall tops and decorations, with the stairs last. Random is shared by all of
 * this, so the test that counts draws seeds it before each sequence.
 */
#include "DungeonTestSupport.h"

#include "core/Random.h"
#include "dungeon/FillItem.h"
#include "dungeon/Map.h"
#include "dungeon/MapFillDungeon.h"
#include "dungeon/MapGenerator.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using dungeontest::countRegions;
using dungeontest::mapFrom;
using Quarters = std::array<unsigned, 4>;

// Top-left, top-right, bottom-left, bottom-right quarters of a cell.
Quarters quartersAt(const Map& map, unsigned x, unsigned y, unsigned layer) {
    // A layer holds two tiles per cell in each direction and is indexed by column, then row. Cell
    // (1, 1) therefore covers columns 2 and 3 and rows 2 and 3.
    const TileMap::Layer& tiles = map.getLayer(layer);
    return {tiles[2 * x][2 * y], tiles[2 * x + 1][2 * y], tiles[2 * x][2 * y + 1],
            tiles[2 * x + 1][2 * y + 1]};
}

std::unique_ptr<Map> layeredMap(const std::vector<std::string>& rows) {
    auto map = mapFrom(rows);
    // The layers have to exist before the filler draws and the tests read; the cases below look at
    // layers 0 to 3.
    map->setLayerCount(5);
    return map;
}

struct CellTiles {
    unsigned x;
    unsigned y;
    Quarters quarters;
};

// A drawn map, the pass to run on it and the quarters expected afterwards. The layer is part of
// the case because pass 1 draws on two of them: the lower row of a wall face on layer 0 and the
// upper row on layer 3.
struct ArtCase {
    const char* name;
    std::vector<std::string> rows;
    int pass;
    unsigned layer;
    std::vector<CellTiles> cells;
};

class MapArt : public testing::TestWithParam<ArtCase> {};

TEST_P(MapArt, ChoosesEachQuarterFromTheCellsAroundIt) {
    const ArtCase& art = GetParam();
    const auto map = layeredMap(art.rows);
    MapFillDungeon filler(*map);
    // Pass 2 gets layer 3 as its main layer, as in dressLevel, while passes 0 and 1 start from
    // layer 0.
    filler.fill(art.pass, art.pass == 2 ? 3 : 0, 3, -1);
    for (const CellTiles& cell : art.cells) {
        EXPECT_EQ(quartersAt(*map, cell.x, cell.y, art.layer), cell.quarters)
            << "cell " << cell.x << " " << cell.y;
    }
}

// In pass 0 each quarter depends on the two sides and the corner it touches. MapEdgeIsNotFloor
// shows four outcomes in cell (0, 0): top-left has no floor on either side and gives 4, top-right
// has floor beside it only and gives 2, bottom-left has floor below only and gives 3, and
// bottom-right is surrounded by floor and gives 1. When both sides are floor but the corner is
// not, the result is 5.
INSTANTIATE_TEST_SUITE_P(
    Maps, MapArt,
    testing::Values(
        ArtCase{"IsolatedFloorIsAllOuterCorners",
                {"###", "#.#", "###"},
                0,
                0,
                {{1, 1, {4, 4, 4, 4}}, {0, 0, {0, 0, 0, 0}}}},
        ArtCase{"FloorInsideFloorIsPlain", {"...", "...", "..."}, 0, 0, {{1, 1, {1, 1, 1, 1}}}},
        // Floor left, above and below, but not at the top-left corner.
        ArtCase{"InnerCorner", {"#..", "...", "..."}, 0, 0, {{1, 1, {5, 1, 1, 1}}}},
        ArtCase{"FloorToTheLeftOnly", {"###", "..#", "###"}, 0, 0, {{1, 1, {2, 4, 2, 4}}}},
        ArtCase{"FloorAboveOnly", {"#.#", "#.#", "###"}, 0, 0, {{1, 1, {3, 3, 4, 4}}}},
        ArtCase{"MapEdgeIsNotFloor", {"..", ".."}, 0, 0, {{0, 0, {4, 2, 3, 1}}}},
        // A one-cell run has end markers on both sides; a longer one only
        // at its ends. The upper row sits two cells above the floor.
        ArtCase{"WallFaceOfOneCell",
                {"#####", "#####", "##.##", "#####"},
                1,
                0,
                {{2, 1, {257, 257, 257, 257}}, {1, 1, {0, 0, 0, 0}}}},
        ArtCase{"WallFaceUpperRowOfOneCell",
                {"#####", "#####", "##.##", "#####"},
                1,
                3,
                {{2, 0, {259, 259, 259, 259}}}},
        ArtCase{"WallFaceOfARun",
                {"#####", "#####", "#...#", "#####"},
                1,
                0,
                {{1, 1, {257, 256, 257, 256}},
                 {2, 1, {256, 256, 256, 256}},
                 {3, 1, {256, 257, 256, 257}}}},
        ArtCase{"WallFaceUpperRowOfARun",
                {"#####", "#####", "#...#", "#####"},
                1,
                3,
                {{1, 0, {259, 258, 259, 258}}, {3, 0, {258, 259, 258, 259}}}},
        // Wall tops are drawn two cells above their wall; rows below the map
        // count as rock, and nothing is drawn deep inside rock.
        ArtCase{"WallTops",
                {"###", "###", "#.#", "###", "###"},
                2,
                3,
                {{1, 1, {289, 289, 288, 288}},
                 {1, 2, {288, 288, 288, 288}},
                 {0, 0, {288, 290, 288, 290}},
                 {1, 3, {0, 0, 0, 0}}}}),
    [](const testing::TestParamInfo<ArtCase>& info) { return info.param.name; });

struct PassageCase {
    const char* name;
    std::vector<std::string> rows;
    bool keeps;
};

class KeepsPassage : public testing::TestWithParam<PassageCase> {};

TEST_P(KeepsPassage, RefusesObstaclesThatCutAWay) {
    const auto map = layeredMap(GetParam().rows);
    const MapFillDungeon filler(*map);
    // The question is always about the middle cell of a five by five map: may it be blocked
    // without cutting a way?
    EXPECT_EQ(filler.keepsPassage(2, 2), GetParam().keeps);
}

// Blocking the middle of a corridor parts its two ends, while a dead end has one open side and
// loses nothing. In the corner cases (2, 1) and (1, 2) touch only diagonally, which is no way; an
// open (1, 1) joins them and makes the obstacle acceptable. In the last case column 4 would still
// lead round the object, yet the answer is no, so just the cells directly around the middle count.
INSTANTIATE_TEST_SUITE_P(
    Neighbourhoods, KeepsPassage,
    testing::Values(
        PassageCase{"OpenField", {".....", ".....", ".....", ".....", "....."}, true},
        PassageCase{"OneObjectNearby", {".....", ".o...", ".....", ".....", "....."}, true},
        PassageCase{"HorizontalCorridor", {"#####", "#####", ".....", "#####", "#####"}, false},
        PassageCase{"VerticalCorridor", {"##.##", "##.##", "##.##", "##.##", "##.##"}, false},
        PassageCase{"ClosedEndOfADeadEnd", {"#####", "#####", "##...", "#####", "#####"}, true},
        PassageCase{"TopOfADeadEndShaft", {"#####", "#####", "##.##", "##.##", "##.##"}, true},
        PassageCase{
            "CornerWithoutItsDiagonal", {"#####", "##.##", "#..##", "#####", "#####"}, false},
        PassageCase{"CornerWithItsDiagonal", {"#####", "#..##", "#..##", "#####", "#####"}, true},
        PassageCase{"WallBesideAWideWay", {"#....", "#....", "##...", "#....", "#...."}, true},
        PassageCase{
            "WayBetweenAWallAndAnObject", {"#....", "#....", "##.o.", "#....", "#...."}, false}),
    [](const testing::TestParamInfo<PassageCase>& info) { return info.param.name; });

struct PlaceCase {
    const char* name;
    int placement;
    std::vector<std::string> rows;
    int x;
    int y;
    bool accepted;
};

class CanPlace : public testing::TestWithParam<PlaceCase> {};

TEST_P(CanPlace, AcceptsOnlyCellsThatSuitTheKind) {
    const PlaceCase& place = GetParam();
    const auto map = layeredMap(place.rows);
    // The stairs sit in the two top corners for all cases. The hanging cases use columns 1 to 3,
    // so their results come from the wall and the cell below alone.
    map->startX = 0;
    map->startY = 0;
    map->endX = 4;
    map->endY = 0;
    // The arguments that matter here are the tile, whether the item can be walked through, the
    // placement kind and, last, the wall rule, where 0 accepts a cell in the open.
    const FillItem item(600, 1, true, place.placement, 0);
    EXPECT_EQ(item.canPlace(*map, place.x, place.y, 1, 2), place.accepted);
}

const std::vector<std::string> room = {".....", ".....", ".....", "#####"};
// A hanging item needs a wall with floor or an object right below it. Row 0 offers floor under
// column 1, rock under column 2 and an object under column 3; the bottom row has nothing below.
const std::vector<std::string> hangings = {"#####", "#.#o#", "#####"};

INSTANTIATE_TEST_SUITE_P(
    Cells, CanPlace,
    testing::Values(PlaceCase{"FloorInTheOpen", 0, room, 2, 1, true},
                    PlaceCase{"NotOnTheStartCell", 0, room, 0, 0, false},
                    PlaceCase{"NotOnTheEndCell", 0, room, 4, 0, false},
                    PlaceCase{"NotOnAWall", 0, room, 2, 3, false},
                    PlaceCase{"TallObjectAtTheTopRow", 2, room, 2, 0, true},
                    PlaceCase{"HangingAboveFloor", 3, hangings, 1, 0, true},
                    PlaceCase{"HangingAboveAnObject", 3, hangings, 3, 0, true},
                    PlaceCase{"HangingAboveWall", 3, hangings, 2, 0, false},
                    PlaceCase{"HangingOnTheBottomRow", 3, hangings, 1, 2, false},
                    PlaceCase{"HangingOnFloor", 3, hangings, 1, 1, false}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return info.param.name; });

TEST(FillItem, WallRulesCountWallsAroundTheCell) {
    // Around cell (1, 1) there is no wall, around (1, 2) one, around (1, 3)
    // three, around the corner (4, 4) five (outside counts).
    const auto map = layeredMap({".....", ".....", ".....", "#....", "##..."});
    const FillItem open(600, 1, true, 0, 0);
    const FillItem againstWalls(600, 1, true, 0, 2);
    EXPECT_TRUE(open.canPlace(*map, 1, 1, 1, 2));
    EXPECT_FALSE(againstWalls.canPlace(*map, 1, 1, 1, 2));
    // One wall suits neither rule. Rule 0 accepts no walls or three, rule 2 refuses none and
    // accepts three or five; a count of two is not tried here.
    EXPECT_FALSE(open.canPlace(*map, 1, 2, 1, 2));
    EXPECT_FALSE(againstWalls.canPlace(*map, 1, 2, 1, 2));
    EXPECT_TRUE(open.canPlace(*map, 1, 3, 1, 2));
    EXPECT_TRUE(againstWalls.canPlace(*map, 1, 3, 1, 2));
    EXPECT_TRUE(againstWalls.canPlace(*map, 4, 4, 1, 2));
}

TEST(FillItem, TallObjectsDrawTheirUpperHalfAboveAndBlockTheirCell) {
    const auto map = layeredMap({"...", "..."});
    const FillItem tall(640, 1, false, 2, 0);
    tall.place(*map, 1, 1, 1, 2, 4);
    // The upper half goes one cell up and one layer higher, with the tile 32 lower: 640 becomes
    // 608. The item is not passable, so its cell turns into type 3.
    EXPECT_EQ(map->getLayerTile(1, 1, 1), 640u);
    EXPECT_EQ(map->getLayerTile(1, 0, 2), 608u);
    EXPECT_EQ(map->getTile(1, 1), 3);
    // At the top row the upper half falls outside the map and is dropped.
    tall.place(*map, 0, 0, 1, 2, 4);
    EXPECT_EQ(map->getLayerTile(0, 0, 1), 640u);
    EXPECT_EQ(map->getTile(0, 0), 3);

    const FillItem hanging(546, 1, true, 3, 0);
    const auto wall = layeredMap({"##", "#."});
    hanging.place(*wall, 1, 0, 1, 2, 4);
    EXPECT_EQ(wall->getLayerTile(1, 0, 1), 546u);
    // The hanging item is passable, so it leaves the wall's type as it was.
    EXPECT_EQ(wall->getTile(1, 0), 0);
}

TEST(MapFill, ObstaclesStayOffTheStairsCells) {
    const auto map = layeredMap({".....", ".....", ".....", ".....", "....."});
    map->startX = 1;
    map->startY = 1;
    map->endX = 3;
    map->endY = 3;
    MapFillDungeon filler(*map);
    // The chest (group 3) is an obstacle.
    filler.placeItemAt(1, 2, 4, 3, 1, 1);
    filler.placeItemAt(1, 2, 4, 3, 3, 3);
    // A refused obstacle must leave both the cell type and the layer alone; a tile drawn on a cell
    // still marked as floor would look blocked without being so.
    EXPECT_EQ(map->getTile(1, 1), 1);
    EXPECT_EQ(map->getTile(3, 3), 1);
    EXPECT_EQ(map->getLayerTile(1, 1, 1), 0u);
    // The same call on an ordinary cell does draw, which shows that the refusals above come from
    // the stairs.
    filler.placeItemAt(1, 2, 4, 3, 2, 2);
    EXPECT_EQ(map->getLayerTile(2, 2, 1), 928u);
    EXPECT_EQ(map->getTile(2, 2), 3);
    // Stairs are passable and always drawn.
    filler.placeItemAt(1, 2, 4, 1, 3, 3);
    EXPECT_EQ(map->getLayerTile(3, 3, 1), 897u);
    EXPECT_EQ(map->getTile(3, 3), 1);
}

TEST(MapFill, ScattersOneDecorationPerTwentyCellsWithFiftyTriesEach) {
    // Solid rock takes no decoration, so every try is used: per decoration
    // one weighted choice and fifty pairs of coordinates.
    const auto map = layeredMap(std::vector<std::string>(30, std::string(30, '#')));
    MapFillDungeon filler(*map);
    Random::seed(77);
    // 30 by 30 cells give 900 / 20 = 45 decorations. Each uses 1 + 50 * 2 = 101 draws, so the loop
    // skips 4545 values.
    for (int draw = 0; draw < 45 * (1 + 50 * 2); ++draw) {
        Random::next();
    }
    const int following = Random::next();
    Random::seed(77);
    filler.fill(3, 1, 2, 4);
    // Equal only if the pass used exactly as many draws as the loop; one more or one fewer shifts
    // the sequence.
    EXPECT_EQ(Random::next(), following);
}

// The whole dressing of a level, as a dungeon level does it.
void dressLevel(Map& map) {
    map.setLayerCount(5);
    MapFillDungeon filler(map);
    filler.fill(0, 0, -1, -1);
    filler.fill(1, 0, 3, -1);
    filler.fill(2, 3, -1, -1);
    filler.fill(3, 1, 2, 4);
    // Group 0 draws tile 896 at the start and group 1 draws 897 at the end. They share layer 1
    // with the decorations, and coming last means no later step here draws over them.
    filler.placeItemAt(1, 2, 4, 0, map.startX, map.startY);
    filler.placeItemAt(1, 2, 4, 1, map.endX, map.endY);
}

TEST(MapFill, DressedLevelsKeepTheirWaysAndStairsFree) {
    int decorated = 0;
    for (int seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Map map(30, 30);
        dungeontest::generateLevel(map, seed);
        dressLevel(map);
        ASSERT_EQ(map.getTile(map.startX, map.startY), 1);
        ASSERT_EQ(map.getTile(map.endX, map.endY), 1);
        ASSERT_EQ(map.getLayerTile(map.startX, map.startY, 1), 896u);
        ASSERT_EQ(map.getLayerTile(map.endX, map.endY, 1), 897u);
        // Only type 1 counts as walkable, so an obstacle that closes a corridor would split the
        // floor into two regions and fail here.
        ASSERT_EQ(countRegions(map, [&map](int x, int y) { return map.getTile(x, y) == 1; }), 1);
        for (unsigned x = 0; x < 30; ++x) {
            for (unsigned y = 0; y < 30; ++y) {
                decorated += map.getTile(x, y) == 3 ? 1 : 0;
            }
        }
    }
    // Guards against an empty success: with no obstacles placed, the checks in the loop would
    // prove little. The bound asks for more than one per level on average.
    EXPECT_GT(decorated, 300);
}

} // namespace
