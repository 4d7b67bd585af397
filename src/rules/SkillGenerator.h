#pragma once

#include "rules/WeightedTable.h"

class Skill;

// Builds random skills for a strength from weighted tables of target kinds,
// attack types and effect types (one effect-type table for friendly target
// kinds, one for the others).
class SkillGenerator {
public:
    SkillGenerator();
    virtual ~SkillGenerator();

    void addTargetWeight(int value, float weight);
    void addAttackTypeWeight(int value, float weight);
    void addEffectTypeWeight(int value, float weight, bool friendly);

    // A new skill, owned by the caller: one target kind, then effects made for
    // the strength still unspent until at least 90 % of it is spent. Passes on
    // the catalogue's error for a pair of types that no effect kind has.
    Skill* generateSkill(float strength) const;

    const WeightedTable& getTargetTable() const;
    const WeightedTable& getAttackTypeTable() const;
    const WeightedTable& getEffectTypeTable(bool friendly) const;

private:
    WeightedTable targets;
    WeightedTable attackTypes;
    WeightedTable friendlyEffectTypes;
    WeightedTable otherEffectTypes;
};
