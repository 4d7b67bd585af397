#pragma once

#include "core/KeySource.h"

#include <set>

// A keyboard whose held keys are set by a program: for tests and scripted play.
class ScriptedKeySource : public KeySource {
public:
    bool isKeyPressed(sf::Keyboard::Key key) const override;

    void press(sf::Keyboard::Key key);
    void release(sf::Keyboard::Key key);
    void releaseAll();

private:
    std::set<sf::Keyboard::Key> held;
};
