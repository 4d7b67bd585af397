#include "core/Configuration.h"

#include "core/InvalidArgumentException.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <string>

namespace {

const char* const fontFile = "font/arial.ttf";

const std::array<sf::Keyboard::Key, 6> builtInKeys = {sf::Keyboard::Up,    sf::Keyboard::Down,
                                                      sf::Keyboard::Right, sf::Keyboard::Left,
                                                      sf::Keyboard::Space, sf::Keyboard::Delete};

// A damaged font file can still open, and then draws every letter as an empty
// box or a dot. The game's own name must come out as real letters. Asked of
// FreeType directly rather than of sf::Font, whose glyphs need a graphics
// context: the rules, and the tools that play them, need no display.
bool drawsLetters(const char* path) {
    const FT_UInt characterSize = 30;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        return false;
    }
    FT_Face face = nullptr;
    bool draws = FT_New_Face(library, path, 0, &face) == 0 &&
                 FT_Set_Pixel_Sizes(face, 0, characterSize) == 0;
    for (const char letter : std::string("Cave Crawl")) {
        if (!draws || letter == ' ') {
            continue;
        }
        draws = FT_Load_Char(face, static_cast<FT_ULong>(letter), FT_LOAD_RENDER) == 0 &&
                face->glyph->metrics.horiAdvance > 0 && face->glyph->bitmap.width > 0 &&
                face->glyph->bitmap.rows > 0;
    }
    if (face != nullptr) {
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return draws;
}

} // namespace

Configuration& Configuration::getInstance() {
    // Never destroyed: its font must outlive every text drawn until the process ends.
    static Configuration* instance = new Configuration();
    return *instance;
}

Configuration::Configuration() {
    if (!font.loadFromFile(fontFile) || !drawsLetters(fontFile)) {
        throw InvalidArgumentException("Could not load font!");
    }
    keys.assign(builtInKeys.begin(), builtInKeys.end());
    maxFormationSize = 4;
}

Configuration::~Configuration() = default;

sf::Font& Configuration::getFont() {
    return font;
}

sf::Keyboard::Key Configuration::getKey(KeyAction action) const {
    return static_cast<sf::Keyboard::Key>(keys.at(static_cast<std::size_t>(action)));
}

sf::Keyboard::Key Configuration::getBuiltInKey(KeyAction action) {
    return builtInKeys.at(static_cast<std::size_t>(action));
}

int Configuration::getKeyCount() const {
    return static_cast<int>(keys.size());
}

int Configuration::getMaxFormationSize() const {
    return maxFormationSize;
}
