/*
 * Checks how a skill picks its targets, takes its mana and describes itself, and how weighted
 * draws turn a strength budget into a generated skill. The battle tests put effects into a Skill,
 * call use with a user, a target kind and a chosen entity, and then read mana, health or the list
 * of targets recorded by the fixture. The table tests seed Random directly before a draw to fix
 * its outcome. The generator tests give each table they rely on a single entry, so the effects
 * that come out can be predicted.
 */
#include "core/InvalidArgumentException.h"
#include "core/InvalidFunctionException.h"
#include "core/Localization.h"
#include "rules/EffectFactoryList.h"
#include "rules/Skill.h"
#include "rules/SkillGenerator.h"
#include "rules/WeightedTable.h"
#include "support/BattleFixture.h"
#include "support/RandomSeeds.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace BattleEnums;

// Looks the kind up by id and takes both its function and its cost calculation from it, so an
// effect made here acts and costs like the registered kind. The calculation is passed by address
// and stays part of the kind. Callers hand the raw pointer straight to addEffect and do not delete
// it themselves.
Effect* effectOf(int id, std::vector<float> values, Target target) {
    EffectFactory* kind = EffectFactoryList::getInstance()->findFactoryById(id);
    return new Effect(kind->getEffectFunction(), std::move(values), &kind->getCalculation(), target,
                      0, kind);
}

class SkillTest : public BattleFixture {
protected:
    // An effect that only records whom it reached; it costs 1 (times the group).
    Effect* recorder(Target kind) { return new Effect(&record, {}, &free, kind, 0, nullptr); }

    // Overwritten whenever a recorder effect runs, so it holds the targets of the latest run
    // alone.
    std::vector<Entity*> reached;
    // The lambda captures the fixture and recorder passes its address on, so a skill holding such
    // an effect must not be used after the fixture is gone.
    EffectFunction record = [this](const std::vector<float>*, Entity*,
                                   std::vector<Entity*>* targets) { reached = *targets; };
    // Without ranges the product of the values is empty and counts as 1, which leaves the group
    // multiplier as the whole cost: 3 for a side, 6 for everyone.
    StrengthCalculation free;
};

TEST_F(SkillTest, CostIsPaidTruncatedOrNotAtAll) {
    struct Case {
        float cost;
        int mana;
        int expectedMana;
        int expectedHealth;
    };
    // The effect adds its value to Strength 10 against Defense 1 of a target with 50 health.
    const Case cases[] = {
        {12.9f, 12, 0, 50 - 22},
        {13.0f, 12, 12, 50},
        {12.0f, 12, 0, 50 - 22},
        {0.5f, 0, 0, 50 - 10},
    };
    for (const Case& c : cases) {
        Entity user(0);
        user.setAttributes(10, c.mana, 10, 10, 1, 1, 10);
        Entity target(0);
        target.setAttributes(50, 0, 0, 0, 1, 1, 10);
        Skill skill(SingleEnemy);
        skill.addEffect(effectOf(5, {c.cost}, SingleEnemy));
        EXPECT_FLOAT_EQ(skill.getCost(), c.cost);
        skill.use(&user, SingleEnemy, &target);
        EXPECT_EQ(user.getMana(), c.expectedMana) << c.cost;
        EXPECT_EQ(target.getHealth(), c.expectedHealth) << c.cost;
    }
}

// Entities with 0 health are collected like the others, and sides are seen from the user, so the
// allies of the bat are the enemies. The order of the list matters too: for Everyone the enemies
// come before the party. Self, NoTarget and the value 7 disregard the chosen entity.
TEST_F(SkillTest, EachKindCollectsItsTargets) {
    Entity* bat = addEnemy();
    Entity* deadBat = addEnemy(0);
    PartyMember* hero = addMember();
    PartyMember* fallen = addMember(0);
    // The costs of all cases add up on the same two users, so both need enough mana; a skill that
    // cannot be paid would not reach its targets.
    hero->setAttribute(MaxMana, 100);
    bat->setAttribute(MaxMana, 100);
    struct Case {
        Entity* user;
        Target kind;
        Entity* chosen;
        std::vector<Entity*> expected;
    };
    const Case cases[] = {
        {hero, SingleAlly, fallen, {fallen}},
        {hero, SingleEnemy, bat, {bat}},
        {hero, AllAllies, nullptr, {hero, fallen}},
        {hero, AllEnemies, nullptr, {bat, deadBat}},
        {hero, Self, bat, {hero}},
        {hero, NoTarget, bat, {}},
        {hero, Everyone, nullptr, {bat, deadBat, hero, fallen}},
        {hero, static_cast<Target>(7), bat, {}},
        {bat, AllAllies, nullptr, {bat, deadBat}},
        {bat, AllEnemies, nullptr, {hero, fallen}},
    };
    for (const Case& c : cases) {
        // A null entry no case expects: where the expected list is empty, it tells an effect run
        // with no targets from an effect that never ran.
        reached = {nullptr};
        Skill skill(c.kind);
        skill.addEffect(recorder(c.kind));
        skill.use(c.user, c.kind, c.chosen);
        EXPECT_EQ(reached, c.expected) << "kind " << c.kind;
    }
}

TEST_F(SkillTest, SingleTargetWithoutAChoiceIsAnErrorAfterPaying) {
    PartyMember* hero = addMember();
    for (Target kind : {SingleAlly, SingleEnemy}) {
        // Setting the maximum also refills the current mana, so the second pass starts from 10
        // again and both end at 10 - 4 = 6.
        hero->setAttribute(MaxMana, 10);
        Skill skill(kind);
        skill.addEffect(effectOf(5, {4.0f}, kind));
        try {
            skill.use(hero, kind, nullptr);
            ADD_FAILURE() << "no error for kind " << kind;
        } catch (const InvalidArgumentException& error) {
            EXPECT_STREQ(error.what(), "Targeted Entity cannot be null");
        }
        EXPECT_EQ(hero->getMana(), 6);
    }
}

// The blow alone would be Strength 10 + 10 = 20. The weakness of 1.0 (+100%) doubles it to 40,
// which happens only if the first effect has already changed the bat when the second one runs.
TEST_F(SkillTest, EffectsApplyInOrderToTheSameTargets) {
    PartyMember* hero = addMember(30);
    hero->setAttributes(30, 2000, 10, 10, 1, 1, 10);
    Entity* bat = addEnemy(100);
    Skill skill(SingleEnemy);
    skill.addEffect(effectOf(151, {2.0f, 1.0f}, SingleEnemy));
    skill.addEffect(effectOf(5, {10.0f}, SingleEnemy));
    skill.use(hero, SingleEnemy, bat);
    EXPECT_EQ(bat->getHealth(), 100 - 40) << "the weakness lands before the blow";
}

TEST(Skill, WithoutEffectsIsTheTestSkill) {
    Skill skill(SingleEnemy);
    EXPECT_EQ(skill.getName(), "Test-Skill");
    EXPECT_FLOAT_EQ(skill.getCost(), 0.0f);
    EXPECT_EQ(skill.getTarget(), SingleEnemy);
}

TEST(Skill, IsNamedAfterItsFirstEffectAndDescribedByAll) {
    Skill skill(Self);
    skill.addEffect(effectOf(1001, {7.0f}, Self));
    skill.addEffect(effectOf(102, {3.0f, 0.5f}, Self));
    EXPECT_EQ(skill.getName(), "effect.1001");
    const Localization& texts = Localization::getInstance();
    EXPECT_EQ(skill.getDescription(), texts.get("effect.target.4") + " " +
                                          skill.getEffects()[0]->getDescription() + " " +
                                          skill.getEffects()[1]->getDescription());
    EXPECT_EQ(skill.getDescription(), "Self: Heals 7 health. Defense +50% for 3 turns.");
    // Healing 7 costs 7 * 2 = 14. The second effect costs (3 * 25) * (0.5 * 25) = 937.5, its
    // factor counting once for each value, which makes 951.5 in all.
    EXPECT_FLOAT_EQ(skill.getCost(), 14.0f + 75.0f * 12.5f);
}

// The weight is the map key, so 4 is dropped because 2 already holds 0.05, and the entries stand
// in rising order of weight whatever the order of adding.
TEST(WeightedTable, KeepsTheFirstEntryOfEachWeight) {
    WeightedTable table;
    table.add(1, 0.8f);
    table.add(2, 0.05f);
    table.add(4, 0.05f);
    EXPECT_EQ(table.getEntries(), (std::map<float, int>{{0.05f, 2}, {0.8f, 1}}));
}

// The draw becomes a fraction of 32767 and is held against the running sum of the weights,
// smallest first. With 0.3 for 8 and 0.5 for 7, a draw of 6553 (0.2) falls to 8 and 16384 (just
// over 0.5) to 7, as the sum is then 0.8. The weights need not add up to 1: 29490 (0.9) lies
// beyond 0.8 and goes to the largest weight, 7.
TEST(WeightedTable, DrawWalksTheWeightsAndLeavesTheRestToTheLargest) {
    struct Case {
        std::vector<std::pair<int, float>> entries;
        int draw;
        int expected;
    };
    // 1638 / 32767 lies just below 0.05, 1639 / 32767 just above.
    const Case cases[] = {
        {{{1, 0.8f}, {2, 0.05f}}, 0, 2},
        {{{1, 0.8f}, {2, 0.05f}}, 1638, 2},
        {{{1, 0.8f}, {2, 0.05f}}, 1639, 1},
        {{{1, 0.8f}, {2, 0.05f}}, 32767, 1},
        {{{7, 0.5f}, {8, 0.3f}}, 6553, 8},
        {{{7, 0.5f}, {8, 0.3f}}, 16384, 7},
        {{{7, 0.5f}, {8, 0.3f}}, 29490, 7},
        {{{7, 0.2f}, {8, 0.3f}}, 19660, 8},
        {{{7, 0.2f}}, 32767, 7},
    };
    for (const Case& c : cases) {
        WeightedTable table;
        for (const auto& entry : c.entries) {
            table.add(entry.first, entry.second);
        }
        // Must stay directly before the draw, since any other use of Random in between would take
        // the chosen number.
        Random::seed(seedWithFirstDraw(c.draw));
        EXPECT_EQ(table.draw(), c.expected) << "draw " << c.draw;
    }
}

TEST(WeightedTable, EmptyTableCannotBeDrawnFrom) {
    WeightedTable empty;
    EXPECT_THROW(empty.draw(), InvalidFunctionException);
}

// A strength of 11 fits into one effect, while 300 and 250 each take three to be spent in full. A
// budget below the smallest effect still buys one: 0.5 ends up costing 1.
TEST(SkillGenerator, BuildsEffectsUntilNinetyPercentIsSpent) {
    struct Case {
        Target target;
        int attackType;
        int effectType;
        bool friendly;
        float strength;
        std::vector<int> expectedKinds;
        float expectedCost;
    };
    const Case cases[] = {
        {SingleEnemy, Physical, Damage, false, 11, {5}, 11},
        {SingleEnemy, Physical, Damage, false, 300, {5, 5, 5}, 300},
        {SingleEnemy, Physical, Damage, false, 250, {5, 5, 5}, 250},
        {SingleEnemy, Element3, Damage, false, 0.5f, {4}, 1},
        {Self, Physical, Heal, true, 22, {1001}, 22},
        {AllEnemies, Element1, Damage, false, 60, {1}, 60},
    };
    for (const Case& c : cases) {
        // A new generator for each case keeps the entries of earlier cases out of the draws.
        SkillGenerator generator;
        generator.addTargetWeight(c.target, 1.0f);
        generator.addAttackTypeWeight(c.attackType, 1.0f);
        // The table the target kind does not use holds another type, which would show.
        generator.addEffectTypeWeight(c.effectType, 1.0f, c.friendly);
        generator.addEffectTypeWeight(WeakenMagic, 1.0f, !c.friendly);
        Random::seed(1);
        std::unique_ptr<Skill> skill(generator.generateSkill(c.strength));
        EXPECT_EQ(skill->getTarget(), c.target);
        std::vector<int> kinds;
        for (const auto& effect : skill->getEffects()) {
            kinds.push_back(effect->getFactory()->getId());
        }
        EXPECT_EQ(kinds, c.expectedKinds) << c.strength;
        EXPECT_NEAR(skill->getCost(), c.expectedCost, 0.001f) << c.strength;
    }
}

// No effect kind matches Element1 with WeakenDefense, and the generator lets the exception of the
// failed search reach its caller instead of drawing again.
TEST(SkillGenerator, PassesOnAPairWithoutAKind) {
    SkillGenerator generator;
    generator.addTargetWeight(SingleEnemy, 1.0f);
    generator.addAttackTypeWeight(Element1, 1.0f);
    generator.addEffectTypeWeight(WeakenDefense, 1.0f, false);
    EXPECT_THROW(generator.generateSkill(10), InvalidArgumentException);
}

} // namespace
