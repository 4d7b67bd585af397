#include "enemies/EnemyFactory.h"

#include "core/InvalidArgumentException.h"
#include "core/TextureId.h"
#include "rules/Effect.h"
#include "rules/EffectFactoryList.h"
#include "rules/Entity.h"
#include "rules/Skill.h"

#include <memory>
#include <string>

EnemyFactory::~EnemyFactory() = default;

Entity* EnemyFactory::create(int type) {
    if (type != 0) {
        throw InvalidArgumentException("Cannot create Enemy with Type: " + std::to_string(type));
    }
    auto bat = std::make_unique<Entity>(10);
    bat->setAttributes(12, 10, 8, 2, 8, 6, 10);
    bat->setTexture(TextureId::Bat);
    auto bite = std::make_unique<Skill>(BattleEnums::SingleEnemy);
    EffectFactory* shadow = EffectFactoryList::getInstance()->findFactoryById(4);
    bite->addEffect(shadow->createEffect(2.0f, BattleEnums::SingleEnemy));
    bat->addSkill(bite.release());
    return bat.release();
}
