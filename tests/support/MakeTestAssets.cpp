// Writes the fixture images of the test asset folder: plain, solid-coloured
// pictures with the sizes the game's layouts expect, so that tests can find
// what was drawn where by its colour.
#include <SFML/Graphics/Image.hpp>

#include <cstdio>
#include <string>

namespace {

struct Fixture {
    const char* name;
    unsigned width;
    unsigned height;
    sf::Color colour;
};

// Names are written directly into the output directory, without subfolders. A colour identifies a
// picture only where it is unique: menu.png and main-menu.png share both size and colour, so a
// test cannot tell those two apart by looking at pixels.
const Fixture fixtures[] = {
    {"TileMap.png", 1024, 960, sf::Color(10, 20, 30)},
    {"skeleton-large.png", 64, 64, sf::Color(200, 200, 200)},
    {"bat.png", 64, 64, sf::Color(120, 0, 120)},
    {"rogue.png", 64, 64, sf::Color(0, 120, 0)},
    {"target.png", 16, 16, sf::Color(255, 255, 0)},
    {"fireball.png", 16, 16, sf::Color(255, 128, 0)},
    {"battle-background.png", 640, 480, sf::Color(0, 0, 80)},
    {"game-over.png", 640, 480, sf::Color(128, 0, 0)},
    {"menu.png", 400, 200, sf::Color(220, 200, 160)},
    {"menu-selected.png", 384, 79, sf::Color(240, 180, 60)},
    {"equipment-menu.png", 640, 480, sf::Color(210, 190, 150)},
    {"equipment-selected.png", 314, 104, sf::Color(250, 220, 120)},
    {"spider.png", 64, 64, sf::Color(110, 60, 20)},
    {"map-spider.png", 64, 64, sf::Color(150, 90, 40)},
    {"sporeling.png", 64, 64, sf::Color(60, 110, 200)},
    {"map-sporeling.png", 64, 64, sf::Color(90, 150, 230)},
    {"warden.png", 80, 80, sf::Color(100, 100, 110)},
    {"map-warden.png", 64, 64, sf::Color(140, 140, 150)},
    {"victory.png", 640, 480, sf::Color(240, 200, 60)},
    {"main-menu.png", 400, 200, sf::Color(220, 200, 160)},
};

} // namespace

// Exits with 2 on a wrong argument count, 1 when a picture cannot be saved and 0 once all are
// written, so a build step can stop on failure.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY\n", argv[0]);
        return 2;
    }
    const std::string directory = argv[1];
    for (const Fixture& fixture : fixtures) {
        sf::Image image;
        image.create(fixture.width, fixture.height, fixture.colour);
        // The format follows from the name's extension, here PNG. The first failure ends the run,
        // leaving the pictures already written in place; existing ones are overwritten.
        if (!image.saveToFile(directory + "/" + fixture.name)) {
            return 1;
        }
    }
    return 0;
}
