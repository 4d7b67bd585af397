#pragma once

#include "rules/BattleEnums.h"
#include "rules/Effect.h"
#include "rules/EffectFactoryList.h"
#include "rules/Skill.h"

#include <utility>
#include <vector>

// A skill of one effect of the given kind (an effect factory's id) with its
// values, aimed at target. The caller owns it until a fighter learns it.
inline Skill* skillOf(int kind, std::vector<float> values, BattleEnums::Target target) {
    EffectFactory* factory = EffectFactoryList::getInstance()->findFactoryById(kind);
    auto* skill = new Skill(target);
    skill->addEffect(new Effect(factory->getEffectFunction(), std::move(values),
                                &factory->getCalculation(), target, 0, factory));
    return skill;
}
