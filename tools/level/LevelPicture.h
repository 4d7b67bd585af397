#pragma once

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/VertexArray.hpp>

#include <vector>

class Map;

// Draws a map's five tile layers over black with the tile sheet, on the CPU,
// so that no display is needed: the same quads the game's tile maps draw,
// blended the way the game blends them (layer 3 at alpha 220).
class LevelPicture {
public:
    // The sheet must be 32 tiles (1024 pixels) wide.
    LevelPicture(const Map& map, const sf::Image& sheet);

    const sf::Image& getImage() const;

private:
    void paintLayer(const sf::VertexArray& quads);
    void paintQuad(const sf::Vertex& topLeft, const sf::Vertex& bottomRight);

    const sf::Image& sheet;
    unsigned width;
    unsigned height;
    std::vector<sf::Uint8> pixels;
    sf::Image image;
};
