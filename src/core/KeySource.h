#pragma once

#include <SFML/Window/Keyboard.hpp>

// Where the game reads which keys are held. The game itself always uses
// SFML's keyboard; tests and tools put a scripted source in its place
// (GameController::setKeySource).
class KeySource {
public:
    virtual ~KeySource();
    virtual bool isKeyPressed(sf::Keyboard::Key key) const = 0;
};
