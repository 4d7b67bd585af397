/*
 * Builds effects of one kind and records the types under which that kind can be found. The values
 * are drawn anew for each effect, while the function and calculation stay here and are passed on
 * as pointers.
 */
#include "rules/EffectFactory.h"

#include "rules/Effect.h"
#include "rules/AnimationFactory.h"

EffectFactory::EffectFactory(EffectFunction* function, int id) : function(function), id(id) {}

EffectFactory::~EffectFactory() = default;

Effect* EffectFactory::createEffect(float strength, BattleEnums::Target target) {
    // The unique_ptr keeps the function, so the pointer given to the effect is valid only while
    // this factory exists.
    return new Effect(function.get(), calculation.generateValues(strength, target), &calculation,
                      target, AnimationFactory::getAnimationKind(attackTypes, effectTypes), this);
}

void EffectFactory::addAttackType(int type) {
    attackTypes.insert(type);
}

void EffectFactory::addEffectType(int type) {
    effectTypes.insert(type);
}

bool EffectFactory::hasAttackType(int type) const {
    return attackTypes.count(type) != 0;
}

bool EffectFactory::hasEffectType(int type) const {
    return effectTypes.count(type) != 0;
}

int EffectFactory::getId() const {
    return id;
}

StrengthCalculation& EffectFactory::getCalculation() {
    return calculation;
}

const EffectFunction* EffectFactory::getEffectFunction() const {
    return function.get();
}
