/*
 * Pins down what a map promises to its callers: blocked cells, collisions in pixels, rooms with
 * their contacts, and drawing layers. Most tests build a tiny map, change it through its setters
 * and read it back, including just outside its borders. Cell access out there is harmless and
 * reads as empty, whereas a missing layer or room number throws. Rooms come into being when a cell
 * is given their number, so that has to happen before rooms are connected.
 */
#include "DungeonTestSupport.h"

#include "core/Random.h"
#include "dungeon/Map.h"
#include "dungeon/TileMap.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <stdexcept>

namespace {

using dungeontest::mapFrom;

TEST(Map, StartsWithoutStairsRoomsOrFloor) {
    const Map map(4, 3);
    EXPECT_EQ(map.startX, -1);
    EXPECT_EQ(map.startY, -1);
    EXPECT_EQ(map.endX, -1);
    EXPECT_EQ(map.endY, -1);
    EXPECT_TRUE(map.getRooms().empty());
    for (unsigned x = 0; x < 4; ++x) {
        for (unsigned y = 0; y < 3; ++y) {
            EXPECT_EQ(map.getTile(x, y), 0);
            EXPECT_EQ(map.getRoomId(x, y), 0);
        }
    }
}

struct BlockCase {
    int x;
    int y;
    bool blocked;
};

TEST(Map, OnlyOpenFloorInsideTheMapIsFree) {
    const auto map = mapFrom({"#.", "o."});
    // Tile value 2 is neither a new map's 0 nor open floor, and it must block as well.
    Map withUnused(1, 1);
    withUnused.setTile(0, 0, 2);
    EXPECT_TRUE(withUnused.isBlocked(0, 0));

    // The map is two by two, so 2 is the first coordinate past the right or bottom border and -1
    // the last one before the left or top.
    const BlockCase cases[] = {
        {0, 0, true}, {1, 0, false}, {0, 1, true},  {1, 1, false},
        {2, 0, true}, {0, 2, true},  {-1, 0, true}, {0, -1, true},
    };
    for (const BlockCase& cell : cases) {
        EXPECT_EQ(map->isBlocked(cell.x, cell.y), cell.blocked) << cell.x << " " << cell.y;
    }
    // Outside cells read as 0, the same value that the cells of a new map hold.
    EXPECT_EQ(map->getTile(2, 0), 0);
    EXPECT_EQ(map->getTile(0, 2), 0);
    EXPECT_EQ(map->getTile(-1, 1), 0);
}

struct CollideCase {
    const char* name;
    sf::FloatRect rect;
    bool collides;
};

class MapCollides : public testing::TestWithParam<CollideCase> {};

// Four by four cells of floor with one wall at (2, 2): pixels 64 to 95.
TEST_P(MapCollides, TestsEveryCellUnderTheRectangleEdgesIncluded) {
    const auto map = mapFrom({"....", "....", "..#.", "...."});
    EXPECT_EQ(map->collides(GetParam().rect), GetParam().collides);
}

// Neither value can be converted to a cell number, as C++ leaves such a conversion undefined. Both
// must therefore be settled as a collision before any cell is looked up.
const float infinity = std::numeric_limits<float>::infinity();
const float notANumber = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Rectangles, MapCollides,
    testing::Values(CollideCase{"RightAndBottomEdgesOnTheWallCount", {32, 32, 32, 32}, true},
                    CollideCase{"SmallRectangleTestsOneCell", {32, 32, 16, 16}, false},
                    CollideCase{"JustShortOfTheBoundary", {32, 32, 31.5f, 31.5f}, false},
                    CollideCase{"TwoCellsOfFloor", {0, 0, 63, 63}, false},
                    CollideCase{"EdgeReachesTheWall", {0, 0, 64, 64}, true},
                    CollideCase{"InsideTheWall", {70, 70, 4, 4}, true},
                    CollideCase{"LeftOfTheMap", {-0.01f, 0, 8, 8}, true},
                    CollideCase{"AboveTheMap", {0, -8, 8, 8}, true},
                    CollideCase{"RightEdgeOnTheMapBorder", {96, 0, 32, 8}, true},
                    CollideCase{"LastColumn", {96, 0, 31, 8}, false},
                    CollideCase{"FarAway", {1e30f, 1e30f, 8, 8}, true},
                    CollideCase{"Infinite", {infinity, 0, 8, 8}, true},
                    CollideCase{"NotANumber", {notANumber, 0, 8, 8}, true}),
    [](const testing::TestParamInfo<CollideCase>& info) { return info.param.name; });

// A contact is stored one way, in the room named first, as a pointer to the map's own room object.
// Repeating a pair adds nothing, the reverse pair adds to the other room, and a room may be in
// contact with itself.
TEST(Map, RecordsEachRoomContactOnce) {
    Map map(3, 1);
    map.setRoomId(0, 0, 1);
    map.setRoomId(1, 0, 2);
    map.connectRooms(1, 2);
    map.connectRooms(1, 2);
    map.connectRooms(2, 1);
    map.connectRooms(1, 1);
    const MapRoom& first = map.getRooms().at(1);
    const MapRoom& second = map.getRooms().at(2);
    // Stops the test here on a wrong count, since the indexing below would otherwise read past the
    // contacts.
    ASSERT_EQ(first.getConnectionCount(), 2);
    EXPECT_EQ(first.getConnections()[0], &second);
    EXPECT_EQ(first.getConnections()[1], &first);
    ASSERT_EQ(second.getConnectionCount(), 1);
    EXPECT_EQ(second.getConnections()[0], &first);
    // An unknown room throws on either side of the pair.
    EXPECT_THROW(map.connectRooms(1, 3), std::out_of_range);
    EXPECT_THROW(map.connectRooms(4, 1), std::out_of_range);
}

TEST(Map, RoomsAreCreatedByTheirFirstCellAndListedInNumberOrder) {
    Map map(3, 2);
    // Number 5 is used before 2, so the listing below can only come out as 2, 5 if it is sorted by
    // number and not by creation.
    map.setRoomId(0, 0, 5);
    map.setRoomId(1, 0, 2);
    map.setRoomId(2, 1, 5);
    EXPECT_EQ(map.getRoomId(2, 1), 5);
    std::vector<int> numbers;
    for (const auto& [number, room] : map.getRooms()) {
        EXPECT_EQ(room.getId(), number);
        numbers.push_back(number);
    }
    EXPECT_EQ(numbers, (std::vector<int>{2, 5}));
    EXPECT_EQ(map.getRooms().at(5).getCells(), (std::vector<MapRoom::Cell>{{0, 0}, {2, 1}}));
}

// Room numbers of any size, small ones (up to the number of cells) and others,
// each gather their own cells in the order given.
TEST(Map, EveryRoomNumberCollectsItsOwnCells) {
    Map map(3, 2);
    // The map has 6 cells, so 6 is the largest small number, while 2000000000 and -4 lie beyond
    // either end. 0 is also what an unassigned cell reads as, yet setting it explicitly must
    // create a room.
    const int numbers[6] = {6, 0, 2000000000, 6, -4, 0};
    for (unsigned cell = 0; cell < 6; ++cell) {
        map.setRoomId(cell % 3, cell / 3, numbers[cell]);
    }
    std::map<int, std::vector<MapRoom::Cell>> cells;
    for (const auto& [number, room] : map.getRooms()) {
        EXPECT_EQ(room.getId(), number);
        cells[number] = room.getCells();
    }
    const std::map<int, std::vector<MapRoom::Cell>> expected = {
        {-4, {{1, 1}}}, {0, {{1, 0}, {2, 1}}}, {6, {{0, 0}, {0, 1}}}, {2000000000, {{2, 0}}}};
    EXPECT_EQ(cells, expected);
}

TEST(Map, LayerTilesOutsideTheMapAreIgnoredAndReadAsEmpty) {
    Map map(2, 2);
    map.setLayerCount(2);
    EXPECT_EQ(map.getLayerCount(), 2u);
    // One map cell covers two by two layer tiles, given as top left, top right, bottom left and
    // bottom right; the final argument is the layer. Cell (1, 1) therefore fills columns 2 and 3
    // of rows 2 and 3.
    map.setLayerTiles(1, 1, 11, 12, 13, 14, 1);
    map.setLayerTile(2, 0, 9, 1);
    map.setLayerTile(0, 2, 9, 1);
    map.setLayerTile(-1, 0, 9, 1);

    // Reading a cell gives back its top left tile.
    EXPECT_EQ(map.getLayerTile(1, 1, 1), 11u);
    EXPECT_EQ(map.getLayerTile(1, 1, 0), 0u);
    EXPECT_EQ(map.getLayerTile(2, 0, 1), 0u);
    EXPECT_EQ(map.getLayerTile(-1, 0, 1), 0u);
    const TileMap::Layer& layer = map.getLayer(1);
    EXPECT_EQ(layer[2][2], 11u);
    EXPECT_EQ(layer[3][2], 12u);
    EXPECT_EQ(layer[2][3], 13u);
    EXPECT_EQ(layer[3][3], 14u);
    // Counting the tiles in use over the whole layer shows that the three writes outside did not
    // land in some other cell.
    unsigned written = 0;
    for (const auto& column : layer) {
        for (const unsigned tile : column) {
            written += tile != 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(written, 4u);
}

TEST(Map, MissingLayersAreRejected) {
    Map map(2, 2);
    map.setLayerCount(1);
    TileMap tileMap;
    // With one layer, 0 is the only valid index. Here the cell is inside the map, so it is the
    // layer alone that causes the throw.
    EXPECT_THROW(map.loadTileMap(tileMap, 1, sf::Color::White), std::out_of_range);
    EXPECT_THROW(map.setLayerTile(0, 0, 1, 1), std::out_of_range);
    EXPECT_THROW(map.getLayerTile(0, 0, 1), std::out_of_range);
    map.setLayerTile(0, 0, 7, 0);
    map.loadTileMap(tileMap, 0, sf::Color::White);
    // The one tile in use becomes a single quad of 4 vertices; the empty tiles add none.
    EXPECT_EQ(tileMap.getVertices().getVertexCount(), 4u);
}

// Random draws are a shared sequence, so using one more or one fewer would shift each later
// result. Reseeding replays the same draw: a draw of 16 would pick index 16 % 7 = 2, the cell (2,
// 12), and the next draw must then match the second one recorded.
TEST(MapRoom, PicksItsCellWithOneDraw) {
    MapRoom room(1);
    for (int i = 0; i < 7; ++i) {
        room.addCell(i, 10 + i);
    }
    for (const std::uint32_t seed : {1u, 2u, 99u}) {
        Random::seed(seed);
        const int draw = Random::next();
        const int following = Random::next();
        Random::seed(seed);
        EXPECT_EQ(room.getRandomCell(), MapRoom::Cell(draw % 7, 10 + draw % 7));
        EXPECT_EQ(Random::next(), following);
    }
    EXPECT_THROW(MapRoom(2).getRandomCell(), std::out_of_range);
}

} // namespace
