#pragma once

#include <SFML/Window/Keyboard.hpp>

#include <optional>
#include <string>

// Short, stable names of keyboard keys for files that people may read and
// edit ("Up", "Space", "L"). A key without a name is spelled as its decimal
// key code, which is read back as well.
class KeyNames {
public:
    static std::string toName(sf::Keyboard::Key key);
    // Empty for a text that names no key.
    static std::optional<sf::Keyboard::Key> fromName(const std::string& name);
};
