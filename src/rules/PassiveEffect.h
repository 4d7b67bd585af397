#pragma once

#include "rules/IPassiveEffect.h"

#include <functional>

// A timed change of its owner's attributes or damage factors, lasting a
// number of the owner's turns. Made by the strengthening, weakening and
// damage-factor effects.
class PassiveEffect : public IPassiveEffect {
public:
    using DamageFactorModifier = std::function<float(float factor, BattleEnums::AttackType type)>;
    using AttributeModifier = std::function<float(float value, BattleEnums::Attribute attribute)>;

    // Timed effects come after worn equipment (priority 0) in their owner's
    // collection, so that a multiplier or divider scales the attribute
    // together with the equipment's flat bonus: a strengthened fighter
    // strikes harder with the blade too, and a weakening spell weakens the
    // whole of what the target brings to the fight.
    static constexpr int timedPriority = 1;

    PassiveEffect(Entity* owner, int duration, bool outlastsBattle);
    virtual ~PassiveEffect();

    // An empty modifier counts as none.
    void setDamageFactorModifier(DamageFactorModifier modifier);
    void setAttributeModifier(AttributeModifier modifier);
    Entity* getOwner() const;
    int getRemainingDuration() const;
    // The effect kind (catalogue id) that made it, for those who name or
    // sound it; 0 until set.
    void setKind(int kind);
    int getKind() const;

    void onTurnEnd() override;
    float modifyDamageFactor(float factor, BattleEnums::AttackType type) override;
    float modifyAttribute(float value, BattleEnums::Attribute attribute) override;
    void modifyOutgoingAttack(Attack& attack, Entity* target, Entity* attacker) override;
    void modifyIncomingAttack(Attack& attack, Entity* target, Entity* attacker) override;
    float modifyExperience(float amount) override;
    // Until the remaining duration reaches 0.
    bool isActive() override;
    bool outlastsBattle() override;
    int getPriority() override;

private:
    Entity* owner;
    int priority;
    int remainingDuration;
    bool outlasts;
    int kind;
    DamageFactorModifier damageFactorModifier;
    AttributeModifier attributeModifier;
};
