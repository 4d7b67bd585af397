/*
 * Carries out one action of a skill by handing its values and targets to the function of its kind,
 * which also supplies the cost calculation and the id behind the text keys.
 */
#include "rules/Effect.h"

#include "core/Localization.h"
#include "rules/StrengthCalculation.h"
#include "rules/Battle.h"

#include <memory>

Effect::Effect(const EffectFunction* function, std::vector<float> values,
               const StrengthCalculation* calculation, BattleEnums::Target target,
               int animationKind, EffectFactory* factory)
    : function(function), values(std::move(values)), calculation(calculation), target(target),
      animationKind(animationKind), factory(factory) {}

Effect::~Effect() = default;

void Effect::apply(Entity* user, std::vector<Entity*>* targets) {
    std::vector<Entity*> userOnly{user};
    std::vector<Entity*> nobody;
    std::vector<Entity*>* reached = target == BattleEnums::Self ? &userOnly
                                    : targets != nullptr        ? targets
                                                                : &nobody;
    (*function)(&values, user, reached);

    // Only a battle shows animations; elsewhere none is made at all.
    if (Battle* battle = Battle::getActive()) {
        battle->showAnimation(animationKind, *reached);
    }
}

float Effect::getCost() const {
    return calculation->computeStrength(values, target);
}

// A factory with id 3 gives "effect.3", and getDescription looks up "effect.3.desc", so changing
// this form breaks both texts.
std::string Effect::getName() const {
    return "effect." + std::to_string(factory->getId());
}

std::string Effect::getDescription() const {
    return Localization::getInstance().getFormatted(getName() + ".desc", values);
}

const std::vector<float>& Effect::getValues() const {
    return values;
}

BattleEnums::Target Effect::getTarget() const {
    return target;
}

EffectFactory* Effect::getFactory() const {
    return factory;
}
