/*
 * Answers key queries from the live keyboard and keeps no state between calls.
 */
#pragma once

#include "core/KeySource.h"

// The real keyboard.
class SfmlKeySource : public KeySource {
public:
    bool isKeyPressed(sf::Keyboard::Key key) const override;
};
