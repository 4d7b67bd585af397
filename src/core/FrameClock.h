#pragma once

#include <SFML/System/Time.hpp>

// Measures the time between two frames. The game uses SFML's clock; tests and
// tools put a fixed step in its place (GameController::setFrameClock).
class FrameClock {
public:
    virtual ~FrameClock();

    // The time since the previous restart (or since construction), and starts counting anew.
    virtual sf::Time restart() = 0;
};
