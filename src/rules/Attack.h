#pragma once

#include "rules/BattleEnums.h"

#include <set>

// One hit on its way from an attacker to a target. The passive effects of
// both sides may change it before the target turns it into damage.
class Attack {
public:
    Attack(int strength, bool physical);
    Attack(int strength, bool physical, BattleEnums::AttackType type);
    virtual ~Attack();

    // Raw strength before defense.
    int strength;
    // Each type present multiplies the damage by the target's factor for it.
    std::set<BattleEnums::AttackType> attackTypes;
    // Physical attacks meet Defense, the others MagicDefense.
    bool physical;
};
