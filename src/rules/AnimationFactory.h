#pragma once

#include "scenegraph/Animation.h"

#include <SFML/Graphics/Rect.hpp>

#include <set>
#include <vector>

class Entity;

// Builds the battle animations the rules code asks for. Kind 0, the only
// one, is a fireball that swells to three times its size over its target in
// 0.2 s; other kinds answer null, which a scene's addAnimation ignores. The
// caller owns what it gets.
class AnimationFactory {
public:
    virtual ~AnimationFactory();

    // Centred in rect (world coordinates); null for an unknown kind.
    static Animation* createAnimation(int kind, const sf::FloatRect& rect);
    // Centred on the average centre of the targets; null for an empty list.
    static Animation* createAnimation(int kind, const std::vector<Entity*>& targets);
    // Centred on the target; null for no target.
    static Animation* createAnimation(int kind, Entity* target);
    // The animation of an effect kind, from its attack types and effect types.
    static int getAnimationKind(const std::set<int>& attackTypes, const std::set<int>& effectTypes);
};
