#pragma once

#include "rules/BattleEnums.h"

class Attack;
class Entity;

// Anything in an entity's passive-effect collection (timed effects and worn
// equipment). The entity calls the modifiers of all its effects in ascending
// priority, each on the result of the one before.
class IPassiveEffect {
public:
    virtual ~IPassiveEffect();

    // Called once the effect is in its owner's collection.
    virtual void onAdded();
    // Called at each end of the owner's turn, before isActive() is asked.
    virtual void onTurnEnd() = 0;
    virtual float modifyDamageFactor(float factor, BattleEnums::AttackType type) = 0;
    virtual float modifyAttribute(float value, BattleEnums::Attribute attribute) = 0;
    virtual void modifyOutgoingAttack(Attack& attack, Entity* target, Entity* attacker) = 0;
    virtual void modifyIncomingAttack(Attack& attack, Entity* target, Entity* attacker) = 0;
    virtual float modifyExperience(float amount) = 0;
    // False at a turn end: the owner destroys the effect.
    virtual bool isActive() = 0;
    // False: the effect is removed after a won battle.
    virtual bool outlastsBattle() = 0;
    // The effect's place in the owner's collection; equal priorities keep insertion order.
    virtual int getPriority() = 0;
    // True only for Equipment, which then hears of its wearer's experience.
    virtual bool isEquipment();
};
