#include "core/Configuration.h"

#include "core/InvalidArgumentException.h"

#include <string>

namespace {

// A damaged font file can still open, and then draws every letter as an empty
// box or a dot. The game's own name must come out as real letters.
bool drawsLetters(const sf::Font& font) {
    const unsigned characterSize = 30;
    for (const char letter : std::string("Cave Crawl")) {
        if (letter == ' ') {
            continue;
        }
        const sf::Glyph& glyph =
            font.getGlyph(static_cast<sf::Uint32>(letter), characterSize, false);
        if (glyph.advance <= 0.f || glyph.bounds.width <= 0.f || glyph.bounds.height <= 0.f) {
            return false;
        }
    }
    return true;
}

} // namespace

Configuration& Configuration::getInstance() {
    // Never destroyed: its font must outlive every text drawn until the process ends.
    static Configuration* instance = new Configuration();
    return *instance;
}

Configuration::Configuration() {
    if (!font.loadFromFile("font/arial.ttf") || !drawsLetters(font)) {
        throw InvalidArgumentException("Could not load font!");
    }
    keys = {sf::Keyboard::Up,   sf::Keyboard::Down,  sf::Keyboard::Right,
            sf::Keyboard::Left, sf::Keyboard::Space, sf::Keyboard::Delete};
    maxFormationSize = 4;
}

Configuration::~Configuration() = default;

sf::Font& Configuration::getFont() {
    return font;
}

sf::Keyboard::Key Configuration::getKey(KeyAction action) const {
    return static_cast<sf::Keyboard::Key>(keys.at(static_cast<std::size_t>(action)));
}

int Configuration::getKeyCount() const {
    return static_cast<int>(keys.size());
}

int Configuration::getMaxFormationSize() const {
    return maxFormationSize;
}
