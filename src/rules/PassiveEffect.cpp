/*
 * Applies up to two stored functions to its owner's values while a turn counter runs down. The
 * counter drops in onTurnEnd and isActive reads it afterwards, so a duration of 2 survives the
 * first turn end and is over at the second. Attacks and experience pass through unchanged.
 */
#include "rules/PassiveEffect.h"

PassiveEffect::PassiveEffect(Entity* owner, int duration, bool outlastsBattle)
    : owner(owner), priority(timedPriority), remainingDuration(duration), outlasts(outlastsBattle),
      kind(0) {}

PassiveEffect::~PassiveEffect() = default;

void PassiveEffect::setDamageFactorModifier(DamageFactorModifier modifier) {
    damageFactorModifier = std::move(modifier);
}

void PassiveEffect::setAttributeModifier(AttributeModifier modifier) {
    attributeModifier = std::move(modifier);
}

Entity* PassiveEffect::getOwner() const {
    return owner;
}

int PassiveEffect::getRemainingDuration() const {
    return remainingDuration;
}

void PassiveEffect::setKind(int newKind) {
    kind = newKind;
}

int PassiveEffect::getKind() const {
    return kind;
}

void PassiveEffect::onTurnEnd() {
    // A negative duration is never counted down and so never reaches 0: such an effect does not
    // run out by turns.
    if (remainingDuration > 0) {
        --remainingDuration;
    }
}

float PassiveEffect::modifyDamageFactor(float factor, BattleEnums::AttackType type) {
    // Calling an empty std::function would throw, so without a modifier the factor is returned as
    // it came.
    return damageFactorModifier ? damageFactorModifier(factor, type) : factor;
}

float PassiveEffect::modifyAttribute(float value, BattleEnums::Attribute attribute) {
    return attributeModifier ? attributeModifier(value, attribute) : value;
}

void PassiveEffect::modifyOutgoingAttack(Attack&, Entity*, Entity*) {}

void PassiveEffect::modifyIncomingAttack(Attack&, Entity*, Entity*) {}

float PassiveEffect::modifyExperience(float amount) {
    return amount;
}

bool PassiveEffect::isActive() {
    return remainingDuration != 0;
}

bool PassiveEffect::outlastsBattle() {
    return outlasts;
}

int PassiveEffect::getPriority() {
    return priority;
}
