#pragma once

#include "rules/BattleEnums.h"
#include "rules/EffectFactory.h"

#include <string>
#include <vector>

class Entity;
class StrengthCalculation;

// One action inside a skill, with values fixed when it was made. The
// function, calculation and factory belong to its kind, which outlives it.
class Effect {
public:
    Effect(const EffectFunction* function, std::vector<float> values,
           const StrengthCalculation* calculation, BattleEnums::Target target, int animationKind,
           EffectFactory* factory);
    virtual ~Effect();

    // Runs the function on the targets (on the user alone for a Self effect)
    // and starts the effect's animation.
    void apply(Entity* user, std::vector<Entity*>* targets);
    // The strength of the values: the mana the effect costs.
    float getCost() const;
    // The text key of the name.
    std::string getName() const;
    // The description with the values filled in.
    std::string getDescription() const;

    const std::vector<float>& getValues() const;
    BattleEnums::Target getTarget() const;
    EffectFactory* getFactory() const;

private:
    const EffectFunction* function;
    std::vector<float> values;
    const StrengthCalculation* calculation;
    BattleEnums::Target target;
    int animationKind;
    EffectFactory* factory;
};
