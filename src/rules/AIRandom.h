#pragma once

#include "rules/AIBase.h"

// Picks uniformly between the plain attack and each of the owner's skills,
// and a random living target. It does not look at mana: a skill the owner
// cannot pay for does nothing, and the turn passes.
class AIRandom : public AIBase {
public:
    explicit AIRandom(Entity* owner);
    virtual ~AIRandom();

    void act() override;
};
