#pragma once

#include "rules/BattleEnums.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/System/Vector2.hpp>

#include <string>

class Animation;

// The number that rises and fades over a fighter for every hit and heal of a
// battle, coloured by kind: physical blows white, each element in its own
// colour, healing green. Nobody waits for it: the next turn goes on while it
// fades.
class FloatingNumber {
public:
    // It appears as the fireball over the fighter swells.
    static constexpr float delay = 0.1f;
    static constexpr float lifetime = 0.9f;
    static constexpr float rise = 24.f;
    static constexpr unsigned int characterSize = 22;

    virtual ~FloatingNumber();

    static sf::Color colourOf(BattleEnums::AttackType type);
    static sf::Color healingColour();
    // The animation of the text, with the middle of its lower edge at the
    // anchor when it appears; not awaited. The caller owns it.
    static Animation* create(const std::string& text, const sf::Color& colour,
                             const sf::Vector2f& anchor);
};
