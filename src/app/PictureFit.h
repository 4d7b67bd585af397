#pragma once

#include "core/Settings.h"

#include <SFML/System/Vector2.hpp>

// Where the game's fixed picture goes in a window of any size.
class PictureFit {
public:
    // Crisp: the largest whole-number scale that fits, centred on whole
    // pixels (black bars fill the rest), drawn without smoothing, so every
    // pixel of the art stays square and sharp; a window smaller than the
    // picture gets it scaled down smoothly. Stretch: the picture fills the
    // window, whatever its shape.
    static PictureFit fit(sf::Vector2u window, sf::Vector2u picture, Settings::Scaling scaling);

    sf::Vector2f scale;
    sf::Vector2f position;
    bool smooth = false;
};
