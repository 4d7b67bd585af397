/*
 * Paints a level into a block of RGBA bytes and makes an image of it, all within the constructor.
 * Each layer is loaded as a tile map, whose quads are then copied from the sheet pixel by pixel.
 * Later layers are blended over earlier ones, so the order of the layers decides what is seen.
 */
#include "LevelPicture.h"

#include "dungeon/LevelBuilder.h"
#include "dungeon/Map.h"
#include "dungeon/TileMap.h"

namespace {

// Alpha 255 gives the source and 0 the destination. With 220, 100 over 50 gives 23750 / 255, cut
// to 93.
sf::Uint8 blend(unsigned source, unsigned destination, unsigned alpha) {
    return static_cast<sf::Uint8>((source * alpha + destination * (255 - alpha)) / 255);
}

} // namespace

// The size of pixels is worked out from width and height, so these two must stay declared before
// it in the class.
LevelPicture::LevelPicture(const Map& map, const sf::Image& sheet)
    : sheet(sheet), width(map.getWidth() * TileMap::getTileSize()),
      height(map.getHeight() * TileMap::getTileSize()),
      pixels(static_cast<std::size_t>(width) * height * 4, 0) {
    // Makes the black opaque. Painting changes only the three colour bytes, so the alpha stays
    // 255.
    for (std::size_t i = 3; i < pixels.size(); i += 4) {
        pixels[i] = 255;
    }
    for (unsigned layer = 0; layer < MapFillDungeon::LayerCount; ++layer) {
        TileMap tileMap;
        LevelBuilder::loadTileMap(map, tileMap, layer);
        paintLayer(tileMap.getVertices());
    }
    image.create(width, height, pixels.data());
}

const sf::Image& LevelPicture::getImage() const {
    return image;
}

void LevelPicture::paintLayer(const sf::VertexArray& quads) {
    // Adding 3 to i, rather than taking it from the count, keeps an empty array from wrapping
    // round. Vertices 0 and 2 of a quad are opposite corners.
    for (std::size_t i = 0; i + 3 < quads.getVertexCount(); i += 4) {
        paintQuad(quads[i], quads[i + 2]);
    }
}

// Takes the quad to be square and unscaled: its width serves for both sides, and one sheet pixel
// fills one picture pixel.
void LevelPicture::paintQuad(const sf::Vertex& topLeft, const sf::Vertex& bottomRight) {
    const auto left = static_cast<unsigned>(topLeft.position.x);
    const auto top = static_cast<unsigned>(topLeft.position.y);
    const auto size = static_cast<unsigned>(bottomRight.position.x - topLeft.position.x);
    const auto sheetLeft = static_cast<unsigned>(topLeft.texCoords.x);
    const auto sheetTop = static_cast<unsigned>(topLeft.texCoords.y);
    const sf::Vector2u sheetSize = sheet.getSize();
    const sf::Uint8* source = sheet.getPixelsPtr();
    const sf::Color tint = topLeft.color;
    for (unsigned dy = 0; dy < size; ++dy) {
        for (unsigned dx = 0; dx < size; ++dx) {
            const unsigned sx = sheetLeft + dx;
            const unsigned sy = sheetTop + dy;
            // Skips pixels outside the sheet or the picture, which would be read or written beyond
            // the buffers.
            if (sx >= sheetSize.x || sy >= sheetSize.y || left + dx >= width ||
                top + dy >= height) {
                continue;
            }
            const sf::Uint8* from = source + (static_cast<std::size_t>(sy) * sheetSize.x + sx) * 4;
            sf::Uint8* to = &pixels[(static_cast<std::size_t>(top + dy) * width + left + dx) * 4];
            // A sheet alpha of 128 under a tint of 220 gives 110.
            const unsigned alpha = from[3] * tint.a / 255u;
            to[0] = blend(from[0] * tint.r / 255u, to[0], alpha);
            to[1] = blend(from[1] * tint.g / 255u, to[1], alpha);
            to[2] = blend(from[2] * tint.b / 255u, to[2], alpha);
        }
    }
}
