/*
 * Checks the quads that TileMap builds from a layer of tile quarters, and that they reach the
 * screen. Layers are loaded and the vertex array is read back for count, position, texture
 * coordinates and colour; the last test draws to an off-screen target and reads pixels. A layer
 * has two entries per cell in each direction, and 0 marks an empty quarter.
 */
#include "dungeon/TileMap.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// A one-cell layer with the given quarters (top-left, top-right,
// bottom-left, bottom-right).
TileMap::Layer cellLayer(const std::array<unsigned, 4>& quarters) {
    // The layer is indexed by x first, so each inner vector is a column: top-left goes with
    // bottom-left.
    return {{quarters[0], quarters[2]}, {quarters[1], quarters[3]}};
}

struct CountCase {
    std::array<unsigned, 4> quarters;
    std::size_t vertices;
};

class TileMapVertexCount : public testing::TestWithParam<CountCase> {};

TEST_P(TileMapVertexCount, DrawsWholeTilesOnceAndSkipsEmptyQuarters) {
    TileMap tileMap;
    tileMap.load(cellLayer(GetParam().quarters), 1, 1, sf::Color::White);
    EXPECT_EQ(tileMap.getVertices().getVertexCount(), GetParam().vertices);
    EXPECT_EQ(tileMap.getVertices().getPrimitiveType(), sf::Quads);
}

// A quad is four vertices. Four equal quarters merge into one quad, but one differing quarter
// splits the cell into four quads, 16 vertices. Two equal quarters stay two quads, 8 vertices.
INSTANTIATE_TEST_SUITE_P(Cells, TileMapVertexCount,
                         testing::Values(CountCase{{0, 0, 0, 0}, 0}, CountCase{{5, 5, 5, 5}, 4},
                                         CountCase{{5, 5, 5, 6}, 16}, CountCase{{0, 0, 0, 7}, 4},
                                         CountCase{{7, 0, 7, 0}, 8}));

void expectQuad(const sf::VertexArray& vertices, std::size_t first, sf::Vector2f position,
                sf::Vector2f texture, float size) {
    // Clockwise from the top-left corner, the order in which the vertices must be stored.
    const sf::Vector2f corners[4] = {{0, 0}, {size, 0}, {size, size}, {0, size}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(vertices[first + i].position, position + corners[i]) << "vertex " << first + i;
        EXPECT_EQ(vertices[first + i].texCoords, texture + corners[i]) << "vertex " << first + i;
    }
}

TEST(TileMap, PlacesTilesAndQuartersAtTheirSheetCorners) {
    // Cell (1, 0) is whole tile 33; cell (0, 1) has tile 33 in its
    // bottom-right quarter and tile 2 in its top-left one.
    TileMap::Layer layer(4, std::vector<unsigned>(4, 0));
    for (unsigned qx = 2; qx < 4; ++qx) {
        for (unsigned qy = 0; qy < 2; ++qy) {
            layer[qx][qy] = 33;
        }
    }
    layer[1][3] = 33;
    layer[0][2] = 2;
    TileMap tileMap;
    tileMap.load(layer, 2, 2, sf::Color::White);
    const sf::VertexArray& vertices = tileMap.getVertices();
    // One whole tile and two single quarters make three quads.
    ASSERT_EQ(vertices.getVertexCount(), 12u);
    // Cells in x-major order; quarters top-left, bottom-left, top-right, bottom-right.
    expectQuad(vertices, 0, {0, 32}, {64, 0}, 16);
    // With 32 tiles per row, tile 33 is column 1, row 1, so it starts at (32, 32); its
    // bottom-right quarter adds 16 both ways.
    expectQuad(vertices, 4, {16, 48}, {48, 48}, 16);
    expectQuad(vertices, 8, {32, 0}, {32, 32}, 32);
}

TEST(TileMap, ColoursEveryVertexAndReplacesEarlierLoads) {
    TileMap tileMap;
    tileMap.load(cellLayer({1, 2, 3, 4}), 1, 1, sf::Color::White);
    const sf::Color translucent(255, 255, 255, 220);
    // This load yields 8 vertices where the first needed 16, so any leftovers would show in the
    // count.
    tileMap.load(cellLayer({0, 9, 0, 9}), 1, 1, translucent);
    const sf::VertexArray& vertices = tileMap.getVertices();
    ASSERT_EQ(vertices.getVertexCount(), 8u);
    for (std::size_t i = 0; i < vertices.getVertexCount(); ++i) {
        EXPECT_EQ(vertices[i].color, translucent);
    }
    // Tile 9 starts at 9 * 32 = 288, and its right half at 304.
    expectQuad(vertices, 0, {16, 0}, {304, 0}, 16);
}

TEST(TileMap, SheetWidthDecidesTheTilesPerRow) {
    sf::Texture narrow;
    ASSERT_TRUE(narrow.create(64, 64));
    TileMap tileMap;
    tileMap.setTexture(&narrow);
    // A 64 pixel sheet holds two tiles per row, which puts tile 3 at (32, 32); with 32 per row it
    // would be at (96, 0).
    tileMap.load(cellLayer({3, 3, 3, 3}), 1, 1, sf::Color::White);
    expectQuad(tileMap.getVertices(), 0, {0, 0}, {32, 32}, 32);
    EXPECT_EQ(TileMap::getTileSize(), 32u);
    EXPECT_EQ(TileMap::getTilesPerRow(), 32u);
}

TEST(TileMap, DrawsWithItsSheetAndOwnTransform) {
    sf::Texture sheet;
    // The path is relative, so the test has to run from the directory that holds the texture
    // folder.
    ASSERT_TRUE(sheet.loadFromFile("texture/TileMap.png"));
    TileMap tileMap;
    tileMap.setTexture(&sheet);
    tileMap.load(cellLayer({1, 1, 1, 1}), 1, 1, sf::Color::White);
    tileMap.setPosition(32, 0);

    sf::RenderTexture target;
    ASSERT_TRUE(target.create(64, 32));
    target.clear(sf::Color::Black);
    target.draw(tileMap);
    // A render texture has to be displayed before its texture is read.
    target.display();
    const sf::Image picture = target.getTexture().copyToImage();
    // The map was moved 32 pixels right, so the left half keeps the clear colour and the tile's
    // middle lands at (48, 16).
    EXPECT_EQ(picture.getPixel(16, 16), sf::Color::Black);
    EXPECT_EQ(picture.getPixel(48, 16), sf::Color(10, 20, 30));
}

} // namespace
