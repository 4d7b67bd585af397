#include "core/Configuration.h"

#include "core/InvalidArgumentException.h"

Configuration& Configuration::getInstance() {
    // Never destroyed: its font must outlive every text drawn until the process ends.
    static Configuration* instance = new Configuration();
    return *instance;
}

Configuration::Configuration() {
    if (!font.loadFromFile("font/arial.ttf")) {
        throw InvalidArgumentException("Could not load font!");
    }
    keys = {sf::Keyboard::Up,    sf::Keyboard::Down,  sf::Keyboard::Right,
            sf::Keyboard::Left,  sf::Keyboard::Space, sf::Keyboard::Delete};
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
