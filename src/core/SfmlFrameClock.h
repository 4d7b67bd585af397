#pragma once

#include "core/FrameClock.h"

#include <SFML/System/Clock.hpp>

// Real time, from SFML's clock.
class SfmlFrameClock : public FrameClock {
public:
    sf::Time restart() override;

private:
    sf::Clock clock;
};
