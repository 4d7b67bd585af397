#pragma once

#include "core/KeyAction.h"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Window/Keyboard.hpp>

#include <vector>

// The fixed settings of the game: the font of every text, the key bindings of
// the six key actions and the size of the battle formation.
class Configuration {
public:
    // Created on the first call, which loads the font; never destroyed.
    static Configuration& getInstance();

    virtual ~Configuration();

    sf::Font& getFont();

    // The key bound to the action; an action outside the six raises std::out_of_range.
    sf::Keyboard::Key getKey(KeyAction action) const;
    // The same, for code that must not load the font to know it: the
    // bindings are built in. An action outside the six raises std::out_of_range.
    static sf::Keyboard::Key getBuiltInKey(KeyAction action);
    int getKeyCount() const;
    int getMaxFormationSize() const;

private:
    // Throws InvalidArgumentException when "font/arial.ttf" cannot be loaded.
    Configuration();

    sf::Font font;
    std::vector<int> keys;
    int maxFormationSize;
};
