/*
 * Turns an entry of the EnemyKind table into a fighting Enemy: the type and level are checked
 * first, then the attributes, texture and skills are filled in from the kind's numbers grown for
 * the level. The caller receives a raw pointer and must delete it.
 */
#include "enemies/EnemyFactory.h"

#include "core/InvalidArgumentException.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyKind.h"
#include "rules/Effect.h"
#include "rules/EffectFactoryList.h"
#include "rules/Skill.h"

#include <memory>
#include <string>

EnemyFactory::~EnemyFactory() = default;

Entity* EnemyFactory::create(int type) {
    return create(type, 1);
}

Entity* EnemyFactory::create(int type, int dungeonLevel) {
    const EnemyKind* kind = EnemyKind::find(type);
    if (kind == nullptr) {
        throw InvalidArgumentException("Cannot create Enemy with Type: " + std::to_string(type));
    }
    if (dungeonLevel < 1 || dungeonLevel > EnemyKind::maxDungeonLevel) {
        throw InvalidArgumentException("Cannot create Enemy for dungeon level: " +
                                       std::to_string(dungeonLevel));
    }
    auto enemy = std::make_unique<Enemy>(type, dungeonLevel, kind->experienceAt(dungeonLevel));
    using namespace BattleEnums;
    // A bat on level 3 gets MaxHealth 12 × 1.24 = 14.88, cut to 14, and Speed, with its slower
    // growth, 10 × 1.12 = 11.2, cut to 11.
    const auto at = [&](Attribute attribute) { return kind->attributeAt(attribute, dungeonLevel); };
    enemy->setAttributes(at(MaxHealth), at(MaxMana), at(Strength), at(Magic), at(Defense),
                         at(MagicDefense), at(Speed));
    enemy->setTexture(kind->battleTexture);
    for (const EnemyKind::SkillRecipe& recipe : kind->skills) {
        // Each recipe becomes its own Skill with one effect; until release the unique_ptr frees it
        // should a step throw.
        auto skill = std::make_unique<Skill>(recipe.target);
        EffectFactory* effect = EffectFactoryList::getInstance()->findFactoryById(recipe.effectId);
        skill->addEffect(
            effect->createEffect(kind->skillStrengthAt(recipe, dungeonLevel), recipe.target));
        enemy->addSkill(skill.release());
    }
    return enemy.release();
}
