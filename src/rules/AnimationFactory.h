#pragma once

#include "scenegraph/Animation.h"

#include <SFML/Graphics/Rect.hpp>

#include <set>
#include <vector>

class Entity;

// Builds the battle animations the rules code asks for. For now it builds
// none: every request answers null, which a scene's addAnimation ignores.
class AnimationFactory {
public:
    virtual ~AnimationFactory();

    // Centred in rect (world coordinates); null for an unknown kind.
    static Animation* createAnimation(int kind, const sf::FloatRect& rect);
    // Centred on the average centre of the targets.
    static Animation* createAnimation(int kind, const std::vector<Entity*>& targets);
    // Centred on the target.
    static Animation* createAnimation(int kind, Entity* target);
    // The animation of an effect kind, from its attack types and effect types.
    static int getAnimationKind(const std::set<int>& attackTypes, const std::set<int>& effectTypes);
};
