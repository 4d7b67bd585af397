#pragma once

#include "rules/BattleEnums.h"
#include "rules/StrengthCalculation.h"

#include <functional>
#include <memory>
#include <set>
#include <vector>

class Effect;
class Entity;

// What an effect does: called with the effect's values, the user and the targets.
using EffectFunction = std::function<void(const std::vector<float>* values, Entity* user,
                                          std::vector<Entity*>* targets)>;

// One kind of effect: its function, the attack and effect types under which
// skills may pick it, the calculation of its values and its id, which also
// names its texts.
class EffectFactory {
public:
    // Takes ownership of the function.
    EffectFactory(EffectFunction* function, int id);
    virtual ~EffectFactory();

    EffectFactory(const EffectFactory&) = delete;
    EffectFactory& operator=(const EffectFactory&) = delete;

    // A new effect with values drawn for the strength; the caller owns it.
    Effect* createEffect(float strength, BattleEnums::Target target);

    void addAttackType(int type);
    void addEffectType(int type);
    bool hasAttackType(int type) const;
    bool hasEffectType(int type) const;
    int getId() const;
    StrengthCalculation& getCalculation();
    const EffectFunction* getEffectFunction() const;

private:
    std::unique_ptr<EffectFunction> function;
    std::set<int> attackTypes;
    std::set<int> effectTypes;
    StrengthCalculation calculation;
    int id;
};
