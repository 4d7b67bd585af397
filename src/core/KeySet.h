#pragma once

#include <SFML/Window/Keyboard.hpp>

#include <bitset>

// A set of keyboard keys, one bit per sf::Keyboard::Key code: the keys held
// during one frame.
using KeySet = std::bitset<sf::Keyboard::KeyCount>;
