#include "core/InvalidArgumentException.h"
#include "core/TextureList.h"
#include "enemies/EnemyFactory.h"
#include "rules/Entity.h"
#include "rules/Skill.h"
#include "support/ScriptedGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace BattleEnums;

class EnemyFactoryTest : public ScriptedGame {};

TEST_F(EnemyFactoryTest, BatHasItsAttributesTextureAndShadowBite) {
    std::unique_ptr<Entity> bat(EnemyFactory::create(0));
    std::unique_ptr<Entity> other(EnemyFactory::create(0));
    EXPECT_NE(bat.get(), other.get());
    const int attributes[] = {12, 10, 8, 2, 8, 6, 10};
    for (int a = MaxHealth; a <= Speed; ++a) {
        EXPECT_EQ(bat->getAttribute(static_cast<Attribute>(a)), attributes[a]) << a;
        EXPECT_EQ(other->getAttribute(static_cast<Attribute>(a)), attributes[a]) << a;
    }
    EXPECT_EQ(bat->getHealth(), 12);
    EXPECT_EQ(bat->getMana(), 10);
    EXPECT_EQ(bat->getExperienceReward(), 10);
    EXPECT_EQ(bat->getTeamId(), -1) << "the caller picks the side";
    EXPECT_FALSE(bat->isPlayerControlled());
    EXPECT_EQ(bat->getSprite()->getTexture(), TextureList::getTexture(TextureId::Bat));

    ASSERT_EQ(bat->getSkills().size(), 1u);
    const Skill& bite = *bat->getSkills().front();
    EXPECT_EQ(bite.getTarget(), SingleEnemy);
    ASSERT_EQ(bite.getEffects().size(), 1u);
    EXPECT_EQ(bite.getEffects()[0]->getFactory()->getId(), 4);
    EXPECT_EQ(bite.getEffects()[0]->getTarget(), SingleEnemy);
    EXPECT_EQ(bite.getEffects()[0]->getValues(), (std::vector<float>{2.0f}));
    EXPECT_FLOAT_EQ(bite.getCost(), 2.0f);
    EXPECT_NE(bat->getSkills().front(), other->getSkills().front());
}

TEST_F(EnemyFactoryTest, UnknownTypeIsAnError) {
    for (int type : {-1, 1, 42}) {
        try {
            delete EnemyFactory::create(type);
            ADD_FAILURE() << "no error for " << type;
        } catch (const InvalidArgumentException& error) {
            EXPECT_EQ(error.what(), "Cannot create Enemy with Type: " + std::to_string(type));
        }
    }
}

} // namespace
