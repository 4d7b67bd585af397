/*
 * Builds a random skill from weighted tables that must be filled beforehand. The target kind is
 * drawn first, since it decides which effect table is used; effects are then added until their
 * cost has nearly used up the strength.
 */
#include "rules/SkillGenerator.h"

#include "rules/EffectFactory.h"
#include "rules/EffectFactoryList.h"
#include "rules/Skill.h"

#include <memory>

namespace {

// Everyone is not in the list, so a skill of that kind draws from the table for unfriendly
// effects.
bool isFriendly(BattleEnums::Target kind) {
    return kind == BattleEnums::SingleAlly || kind == BattleEnums::AllAllies ||
           kind == BattleEnums::Self;
}

} // namespace

SkillGenerator::SkillGenerator() = default;

SkillGenerator::~SkillGenerator() = default;

void SkillGenerator::addTargetWeight(int value, float weight) {
    targets.add(value, weight);
}

void SkillGenerator::addAttackTypeWeight(int value, float weight) {
    attackTypes.add(value, weight);
}

void SkillGenerator::addEffectTypeWeight(int value, float weight, bool friendly) {
    (friendly ? friendlyEffectTypes : otherEffectTypes).add(value, weight);
}

Skill* SkillGenerator::generateSkill(float strength) const {
    const auto kind = static_cast<BattleEnums::Target>(targets.draw());
    const WeightedTable& effectTypes = getEffectTypeTable(isFriendly(kind));
    auto skill = std::make_unique<Skill>(kind);
    float spent = 0.0f;
    // Each effect gets the strength still left. With strength 11 the limit is 9.9: if the first
    // effect costs 6, the second is made with 5, and at a cost of 4.5 the total of 10.5 ends the
    // loop. One effect is added even at strength 0, and only rising costs end the loop.
    do {
        // Drawn in separate statements because the order in which call arguments are evaluated is
        // not fixed, and a seed must repeat the skill.
        const int attackType = attackTypes.draw();
        const int effectType = effectTypes.draw();
        EffectFactory* factory =
            EffectFactoryList::getInstance()->findFactory(attackType, effectType);
        skill->addEffect(factory->createEffect(strength - spent, kind));
        spent = skill->getCost();
    } while (static_cast<double>(strength) * 0.9 > static_cast<double>(spent));
    return skill.release();
}

const WeightedTable& SkillGenerator::getTargetTable() const {
    return targets;
}

const WeightedTable& SkillGenerator::getAttackTypeTable() const {
    return attackTypes;
}

const WeightedTable& SkillGenerator::getEffectTypeTable(bool friendly) const {
    return friendly ? friendlyEffectTypes : otherEffectTypes;
}
