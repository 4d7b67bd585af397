/*
 * Turns a quarter-tile layer into a vertex array once, then draws that array with the sheet on
 * each draw call. One traversal decides which quads exist; load runs it twice, first to count them
 * and then to write their corners. The sheet must be set before load, because its width goes into
 * the texture coordinates, and setting another later leaves those unchanged.
 */
#include "dungeon/TileMap.h"

TileMap::TileMap()
    : texture(nullptr), tileWidth(32), tileHeight(32), quarterWidth(16), quarterHeight(16) {}

TileMap::~TileMap() = default;

unsigned TileMap::getTileSize() {
    return 32;
}

unsigned TileMap::getTilesPerRow() {
    return 32;
}

void TileMap::setTexture(const sf::Texture* sheet) {
    texture = sheet;
}

void TileMap::load(const Layer& layer, unsigned width, unsigned height, const sf::Color& colour) {
    // Counting first sizes the array exactly, with a single allocation.
    std::size_t quads = 0;
    forEachQuad(layer, width, height, [&quads](sf::Vector2f, sf::Vector2f, float) { ++quads; });
    vertices.setPrimitiveType(sf::Quads);
    vertices.resize(quads * 4);
    std::size_t count = 0;
    // Both passes see the same layer and sheet, so count ends exactly at the array's size; a layer
    // of 10 quads fills vertices 0 to 39.
    forEachQuad(
        layer, width, height, [&](sf::Vector2f position, sf::Vector2f texturePosition, float size) {
            const sf::Vector2f corners[4] = {{0, 0}, {size, 0}, {size, size}, {0, size}};
            for (const sf::Vector2f& corner : corners) {
                vertices[count++] = sf::Vertex(position + corner, colour, texturePosition + corner);
            }
        });
}

const sf::VertexArray& TileMap::getVertices() const {
    return vertices;
}

void TileMap::draw(sf::RenderTarget& target, sf::RenderStates states) const {
    // The states are a by-value copy, so the layer's transform and sheet do not reach the caller's
    // states.
    states.transform *= getTransform();
    states.texture = texture;
    target.draw(vertices, states);
}

unsigned TileMap::getSheetColumns() const {
    const unsigned columns = texture ? texture->getSize().x / tileWidth : 0;
    // A sheet narrower than one tile has no sensible column count; falling
    // back to the standard one avoids dividing by zero.
    return columns > 0 ? columns : getTilesPerRow();
}

template <typename Visit>
void TileMap::forEachQuad(const Layer& layer, unsigned width, unsigned height, Visit visit) const {
    const unsigned columns = getSheetColumns();
    for (unsigned x = 0; x < width; ++x) {
        for (unsigned y = 0; y < height; ++y) {
            const unsigned a = layer[2 * x][2 * y];
            const bool whole = a == layer[2 * x + 1][2 * y] && a == layer[2 * x][2 * y + 1] &&
                               a == layer[2 * x + 1][2 * y + 1];
            if (whole) {
                if (a != 0) {
                    // With 32 columns, tile 35 is column 3 of row 1, so its texture corner is (96,
                    // 32).
                    visit(sf::Vector2f(x * tileWidth, y * tileHeight),
                          sf::Vector2f(a % columns * tileWidth, a / columns * tileHeight),
                          static_cast<float>(tileWidth));
                }
                continue;
            }
            // Top-left, bottom-left, top-right, bottom-right.
            for (unsigned k = 0; k < 4; ++k) {
                const unsigned qx = k / 2;
                const unsigned qy = k % 2;
                const unsigned t = layer[2 * x + qx][2 * y + qy];
                if (t != 0) {
                    // The quarter keeps its place within the tile: tile 35 with qx 0 and qy 1
                    // reads from (96, 48), the lower left of its 32-pixel square.
                    visit(sf::Vector2f((2 * x + qx) * quarterWidth, (2 * y + qy) * quarterHeight),
                          sf::Vector2f((2 * (t % columns) + qx) * quarterWidth,
                                       (2 * (t / columns) + qy) * quarterHeight),
                          static_cast<float>(quarterWidth));
                }
            }
        }
    }
}
