#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/RenderStates.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/Transformable.hpp>
#include <SFML/Graphics/VertexArray.hpp>

#include <vector>

// One tile layer of a map turned into a single array of textured quads, drawn
// in one call. Layers hold quarter tiles (16 by 16 pixels) of the tile sheet,
// a grid of 32-pixel tiles, 32 to a row; index 0 draws nothing.
class TileMap : public sf::Drawable, public sf::Transformable {
public:
    // A layer of quarter-tile sheet indices, indexed [quarter x][quarter y].
    using Layer = std::vector<std::vector<unsigned>>;

    TileMap();
    virtual ~TileMap();

    // The size of a map cell in pixels.
    static unsigned getTileSize();
    // The number of tiles in one row of the tile sheet.
    static unsigned getTilesPerRow();

    // The sheet stays owned by the texture catalogue.
    void setTexture(const sf::Texture* sheet);
    // Replaces the quads with those of a (2 * width) by (2 * height) layer;
    // width and height are the map size in cells. Every vertex gets the
    // colour. Empty quarters cost nothing and agreeing ones a single quad.
    // The sheet's width fixes its tiles per row; without a sheet the standard
    // 32 are assumed, so that a map can be built without a display.
    void load(const Layer& layer, unsigned width, unsigned height, const sf::Color& colour);

    const sf::VertexArray& getVertices() const;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    unsigned getSheetColumns() const;
    // Calls visit(position, texture position, size) for every quad of the
    // layer in drawing order: a whole tile where a cell's four quarters agree,
    // else each non-empty quarter.
    template <typename Visit>
    void forEachQuad(const Layer& layer, unsigned width, unsigned height, Visit visit) const;

    sf::VertexArray vertices;
    const sf::Texture* texture;
    unsigned tileWidth;
    unsigned tileHeight;
    unsigned quarterWidth;
    unsigned quarterHeight;
};
