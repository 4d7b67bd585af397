/*
 * Checks the enemies that EnemyFactory builds and the EnemyKind table that describes them. The
 * first tests pin the bat's exact numbers, the errors for unknown types and levels, and the number
 * of random draws a bat takes. The parameterised tests then run once for each listed kind and
 * compare enemies across dungeon levels, including whether they can pay for their skills. The last
 * tests need no game fixture, as they read only the table's pictures and map figures.
 */
#include "core/InvalidArgumentException.h"
#include "core/Localization.h"
#include "core/Random.h"
#include "core/TextureList.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyFactory.h"
#include "enemies/EnemyKind.h"
#include "rules/Entity.h"
#include "rules/Skill.h"
#include "support/ScriptedGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace {

using namespace BattleEnums;

class EnemyFactoryTest : public ScriptedGame {};

std::unique_ptr<Entity> make(int type, int level) {
    // The factory returns a raw pointer that the caller must delete, so it is wrapped at once.
    return std::unique_ptr<Entity>(EnemyFactory::create(type, level));
}

TEST_F(EnemyFactoryTest, BatHasItsAttributesTextureAndShadowBite) {
    std::unique_ptr<Entity> bat(EnemyFactory::create(0));
    // A second bat shows that each call builds its own entity with its own skills.
    std::unique_ptr<Entity> other(EnemyFactory::create(0));
    EXPECT_NE(bat.get(), other.get());
    // Indexed by the Attribute value, so the order must follow the enum from MaxHealth to Speed.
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

    // Asserted because the skill is dereferenced below; the effect count is asserted for the same
    // reason.
    ASSERT_EQ(bat->getSkills().size(), 1u);
    const Skill& bite = *bat->getSkills().front();
    EXPECT_EQ(bite.getTarget(), SingleEnemy);
    ASSERT_EQ(bite.getEffects().size(), 1u);
    EXPECT_EQ(bite.getEffects()[0]->getFactory()->getId(), 4);
    EXPECT_EQ(bite.getEffects()[0]->getTarget(), SingleEnemy);
    EXPECT_EQ(bite.getEffects()[0]->getValues(), (std::vector<float>{2.0f}));
    EXPECT_FLOAT_EQ(bite.getCost(), 2.0f);
    // Skills are compared by pointer: equal in content, but not one shared object.
    EXPECT_NE(bat->getSkills().front(), other->getSkills().front());
}

TEST_F(EnemyFactoryTest, UnknownTypeIsAnError) {
    // Valid types run from 0 to 3, so -1 and 4 are the nearest wrong ones.
    for (int type : {-1, 4, 42}) {
        // Level 0 is wrong as well, yet the message must still name the type, so the type has to
        // be checked before the level.
        for (int level : {1, 3, 0}) {
            try {
                // Deleting the result keeps the failure path from leaking, should the factory
                // return an enemy after all.
                delete EnemyFactory::create(type, level);
                ADD_FAILURE() << "no error for " << type << " on level " << level;
            } catch (const InvalidArgumentException& error) {
                EXPECT_EQ(error.what(), "Cannot create Enemy with Type: " + std::to_string(type));
            }
        }
        try {
            // The overload without a level must report the same error.
            delete EnemyFactory::create(type);
            ADD_FAILURE() << "no error for " << type;
        } catch (const InvalidArgumentException& error) {
            EXPECT_EQ(error.what(), "Cannot create Enemy with Type: " + std::to_string(type));
        }
    }
}

TEST_F(EnemyFactoryTest, DungeonLevelOutsideTheCavesIsAnError) {
    // Type 0 is valid here, so only the level can cause the error.
    for (int level : {0, -3, EnemyKind::maxDungeonLevel + 1}) {
        try {
            delete EnemyFactory::create(0, level);
            ADD_FAILURE() << "no error for level " << level;
        } catch (const InvalidArgumentException& error) {
            EXPECT_EQ(error.what(),
                      "Cannot create Enemy for dungeon level: " + std::to_string(level));
        }
    }
    // The maximum itself still belongs to the valid range.
    EXPECT_NO_THROW(make(3, EnemyKind::maxDungeonLevel));
}

// The first level's bat made through the level overload is the design's
// bat, and it takes exactly as many draws from the random sequence, so the
// first level plays as before.
TEST_F(EnemyFactoryTest, FirstLevelBatIsTheBatOfEveryOverloadDrawForDraw) {
    Random::seed(9);
    // The counter keeps running, so draws are measured as differences from this value.
    const std::uint64_t before = Random::getDrawCount();
    const std::unique_ptr<Entity> plain(EnemyFactory::create(0));
    const std::uint64_t plainDraws = Random::getDrawCount() - before;
    const std::unique_ptr<Entity> levelled = make(0, 1);
    // Both bats are included in this difference: if the first took n draws, the total must be 2n.
    EXPECT_EQ(Random::getDrawCount() - before, 2 * plainDraws);
    for (int a = MaxHealth; a <= Speed; ++a) {
        EXPECT_EQ(levelled->getAttribute(static_cast<Attribute>(a)),
                  plain->getAttribute(static_cast<Attribute>(a)))
            << a;
    }
    EXPECT_EQ(levelled->getExperienceReward(), plain->getExperienceReward());
    // Guards the index into the skills below.
    ASSERT_EQ(levelled->getSkills().size(), 1u);
    EXPECT_EQ(levelled->getSkills()[0]->getEffects()[0]->getValues(),
              plain->getSkills()[0]->getEffects()[0]->getValues());
    EXPECT_EQ(levelled->getSprite()->getTexture(), plain->getSprite()->getTexture());
}

// What a kind must report about itself. The textures are TextureId values, one for the battle and
// one for the map.
struct KindCase {
    int type;
    int firstLevel;
    int battleTexture;
    int mapTexture;
};

// Labels a failing case by its type instead of by its raw bytes.
std::ostream& operator<<(std::ostream& out, const KindCase& kind) {
    return out << "type " << kind.type;
}

// The fixture already brings in testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second copy of that base.
class EnemyKindTest : public EnemyFactoryTest, public testing::WithParamInterface<KindCase> {};

TEST_P(EnemyKindTest, IsAnEnemyOfItsTypeWithItsPicturesAndFirstLevel) {
    const KindCase& expected = GetParam();
    const EnemyKind* kind = EnemyKind::find(expected.type);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->firstLevel, expected.firstLevel);
    EXPECT_EQ(kind->mapFigure.texture, expected.mapTexture);
    const std::unique_ptr<Entity> enemy = make(expected.type, expected.firstLevel);
    const auto* typed = dynamic_cast<const Enemy*>(enemy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->getType(), expected.type);
    EXPECT_EQ(typed->getDungeonLevel(), expected.firstLevel);
    EXPECT_EQ(enemy->getSprite()->getTexture(), TextureList::getTexture(expected.battleTexture));
    EXPECT_FALSE(enemy->isPlayerControlled());
    // A new enemy starts with full health and mana.
    EXPECT_EQ(enemy->getHealth(), enemy->getAttribute(MaxHealth));
    EXPECT_EQ(enemy->getMana(), enemy->getAttribute(MaxMana));
}

// An enemy that picks a skill it cannot pay for loses its turn: each skill
// must be affordable, on the kind's first level and deeper down.
TEST_P(EnemyKindTest, CanPayForEachOfItsSkillsOnEveryLevel) {
    const KindCase& expected = GetParam();
    // Starts where the kind first comes, so the warden is tried on levels 5 to 8 only.
    for (int level = expected.firstLevel; level <= 8; ++level) {
        const std::unique_ptr<Entity> enemy = make(expected.type, level);
        ASSERT_FALSE(enemy->getSkills().empty());
        for (const auto& skill : enemy->getSkills()) {
            // The enemy is fresh, so this compares a full mana pool with one use of each skill.
            EXPECT_GE(static_cast<float>(enemy->getMana()), skill->getCost())
                << skill->getName() << " on level " << level;
            // A lookup that returns the key itself means that the text is missing.
            EXPECT_NE(Localization::getInstance().get(skill->getName()), skill->getName());
        }
    }
}

TEST_P(EnemyKindTest, GrowsWithTheDungeonLevel) {
    const int type = GetParam().type;
    // Starts at level 1 for each kind, even one that first comes deeper, so the factory must not
    // refuse a level below the kind's first.
    std::unique_ptr<Entity> previous = make(type, 1);
    for (int level = 2; level <= 8; ++level) {
        std::unique_ptr<Entity> deeper = make(type, level);
        for (int a = MaxHealth; a <= Speed; ++a) {
            const auto attribute = static_cast<Attribute>(a);
            // A single attribute may stay the same from one level to the next but must not drop.
            // Maximum health and experience, checked after the loop, have to rise each time.
            EXPECT_GE(deeper->getAttribute(attribute), previous->getAttribute(attribute))
                << "attribute " << a << " on level " << level;
        }
        EXPECT_GT(deeper->getAttribute(MaxHealth), previous->getAttribute(MaxHealth)) << level;
        EXPECT_GT(deeper->getExperienceReward(), previous->getExperienceReward()) << level;
        // The skills are compared by index, so both levels need the same number of them.
        ASSERT_EQ(deeper->getSkills().size(), previous->getSkills().size());
        for (std::size_t s = 0; s < deeper->getSkills().size(); ++s) {
            // Healing comes in whole points, so its strength grows in steps.
            EXPECT_GE(deeper->getSkills()[s]->getCost(), previous->getSkills()[s]->getCost())
                << "skill " << s << " on level " << level;
        }
        // Hands over ownership and frees the shallower enemy. After the loop, previous holds the
        // one of level 8.
        previous = std::move(deeper);
    }
    const std::unique_ptr<Entity> first = make(type, 1);
    for (std::size_t s = 0; s < first->getSkills().size(); ++s) {
        // Single steps may be flat, but from level 1 to level 8 each skill's cost must have grown.
        EXPECT_GT(previous->getSkills()[s]->getCost(), first->getSkills()[s]->getCost()) << s;
    }
}

TEST_P(EnemyKindTest, HasANameForOneAndForMany) {
    const EnemyKind* kind = EnemyKind::find(GetParam().type);
    ASSERT_NE(kind, nullptr);
    const Localization& texts = Localization::getInstance();
    const std::string one = texts.get(kind->getNameKey(1));
    const std::string many = texts.get(kind->getNameKey(2));
    // A count of 1 gives the singular key and 2 or 3 the plural: for type 2, enemy.2 and
    // enemy.2.plural.
    EXPECT_EQ(kind->getNameKey(1), "enemy." + std::to_string(kind->type));
    EXPECT_EQ(kind->getNameKey(3), "enemy." + std::to_string(kind->type) + ".plural");
    EXPECT_NE(one, kind->getNameKey(1)) << "missing from the text table";
    EXPECT_NE(many, kind->getNameKey(2)) << "missing from the text table";
    EXPECT_NE(one, many);
}

// Types, first levels and pictures are written out here instead of read from the table, so a
// change in the table shows up as a failure.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, EnemyKindTest,
    testing::Values(KindCase{EnemyKind::Bat, 1, TextureId::Bat, TextureId::MapEnemy},
                    KindCase{EnemyKind::Spider, 2, TextureId::Spider, TextureId::MapSpider},
                    KindCase{EnemyKind::Sporeling, 3, TextureId::Sporeling,
                             TextureId::MapSporeling},
                    KindCase{EnemyKind::Warden, 5, TextureId::Warden, TextureId::MapWarden}));

TEST(EnemyKinds, EveryKindHasPicturesOfItsOwn) {
    // Starts with the pictures of the party and the rogue, so no enemy may reuse those either.
    std::set<int> pictures = {TextureId::MapParty, TextureId::Rogue};
    for (const EnemyKind& kind : EnemyKind::all()) {
        // The second member of insert's result is false for a duplicate. Battle and map pictures
        // share one set, so a kind may not use the same picture for both.
        EXPECT_TRUE(pictures.insert(kind.battleTexture).second) << "type " << kind.type;
        EXPECT_TRUE(pictures.insert(kind.mapFigure.texture).second) << "type " << kind.type;
    }
}

// The wanderer's figure stands with its feet centred in its cell, whatever
// the size of its picture.
TEST(EnemyKinds, MapFiguresStandWithTheirFeetCentredInTheCell) {
    for (const EnemyKind& kind : EnemyKind::all()) {
        const EnemyKind::MapFigure& figure = kind.mapFigure;
        const sf::FloatRect frame(figure.frame);
        // The feet are measured from the frame's corner, so the frame's position is added first. A
        // one-pixel square then serves as a point test: for the bat, (8, 22) becomes (23, 35),
        // inside a frame that spans 15 to 47 and 13 to 49.
        EXPECT_TRUE(frame.intersects(
            sf::FloatRect(figure.feet.left + frame.left, figure.feet.top + frame.top, 1.f, 1.f)))
            << "type " << kind.type << ": feet outside the picture";
        // The cell's centre is at 16. The bat's feet are centred at 8 + 16 / 2 = 16 across and 22
        // + 16 / 2 = 30 down, so its offset has to be (0, -14).
        EXPECT_FLOAT_EQ(figure.offsetInCell.x + figure.feet.left + figure.feet.width / 2.f, 16.f)
            << "type " << kind.type;
        EXPECT_FLOAT_EQ(figure.offsetInCell.y + figure.feet.top + figure.feet.height / 2.f, 16.f)
            << "type " << kind.type;
    }
    const EnemyKind::MapFigure& warden = EnemyKind::find(EnemyKind::Warden)->mapFigure;
    const EnemyKind::MapFigure& bat = EnemyKind::find(EnemyKind::Bat)->mapFigure;
    // Compares areas; the bat's is 32 * 36 = 1152.
    EXPECT_GT(warden.frame.width * warden.frame.height, bat.frame.width * bat.frame.height);
    EXPECT_EQ(bat.frame, sf::IntRect(15, 13, 32, 36)) << "the wanderers' figure as ever";
    EXPECT_EQ(bat.feet, sf::FloatRect(8.f, 22.f, 16.f, 16.f));
}

} // namespace
