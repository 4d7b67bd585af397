// Draws the desktop icon of Cave Crawl from one of the game's own pictures:
// the figure, centred on a dark cave-stone tile with a lighter rim.
//
//   cavecrawl-icon FIGURE_PNG OUTPUT_PNG
#include <SFML/Graphics/Image.hpp>

#include <algorithm>
#include <iostream>

namespace {

const unsigned IconSize = 64;

sf::Color stoneAt(unsigned x, unsigned y) {
    const unsigned edge = std::min({x, y, IconSize - 1 - x, IconSize - 1 - y});
    if (edge == 0) {
        return sf::Color(24, 20, 28);
    }
    if (edge < 3) {
        return sf::Color(92, 84, 100);
    }
    // A faint diagonal grain, so the tile does not read as a flat square.
    const sf::Uint8 grain = static_cast<sf::Uint8>(((x + y) / 4) % 2 == 0 ? 6 : 0);
    return sf::Color(static_cast<sf::Uint8>(44 + grain), static_cast<sf::Uint8>(38 + grain),
                     static_cast<sf::Uint8>(52 + grain));
}

sf::Image drawIcon(const sf::Image& figure) {
    sf::Image icon;
    icon.create(IconSize, IconSize);
    for (unsigned y = 0; y < IconSize; ++y) {
        for (unsigned x = 0; x < IconSize; ++x) {
            icon.setPixel(x, y, stoneAt(x, y));
        }
    }
    const sf::Vector2u size = figure.getSize();
    const unsigned width = std::min(size.x, IconSize);
    const unsigned height = std::min(size.y, IconSize);
    icon.copy(figure, (IconSize - width) / 2, (IconSize - height) / 2,
              sf::IntRect(0, 0, static_cast<int>(width), static_cast<int>(height)), true);
    return icon;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " FIGURE_PNG OUTPUT_PNG\n";
        return 2;
    }
    sf::Image figure;
    if (!figure.loadFromFile(argv[1])) {
        std::cerr << argv[0] << ": could not read " << argv[1] << "\n";
        return 1;
    }
    if (!drawIcon(figure).saveToFile(argv[2])) {
        std::cerr << argv[0] << ": could not write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
