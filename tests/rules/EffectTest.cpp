/*
 * Pins down the catalogue of effect kinds and what their effects do to entities. The catalogue
 * tests check each kind's types, the limits of its values, and lookup by id or by types. The other
 * tests build an effect with chosen values, or let a kind generate them from a strength, then
 * apply it to a user and a list of targets or read its texts and cost. Tests that need targets
 * share a fixture with two entities, renewed between cases so that no wound or effect carries
 * over.
 */
#include "core/InvalidArgumentException.h"
#include "rules/Effect.h"
#include "rules/EffectFactoryList.h"
#include "rules/Entity.h"
#include "rules/PassiveEffect.h"
#include "support/RandomSeeds.h"
#include "support/ScriptedGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace BattleEnums;

EffectFactoryList& catalogue() {
    return *EffectFactoryList::getInstance();
}

// Takes the values as given instead of generating them from a strength, so a test knows the exact
// magnitudes. The lookup throws for an unknown id, so kind needs no null check.
std::unique_ptr<Effect> effectOf(int id, std::vector<float> values, Target target = SingleEnemy) {
    EffectFactory* kind = catalogue().findFactoryById(id);
    return std::make_unique<Effect>(kind->getEffectFunction(), std::move(values),
                                    &kind->getCalculation(), target, 0, kind);
}

std::set<int> typesOf(const EffectFactory& kind, bool attackTypes) {
    std::set<int> types;
    // Goes past the highest types in the table, attack type 4 and effect type 9, so that an
    // unexpected extra type up to 11 would show as well.
    for (int t = 0; t < 12; ++t) {
        if (attackTypes ? kind.hasAttackType(t) : kind.hasEffectType(t)) {
            types.insert(t);
        }
    }
    return types;
}

class EffectTest : public ScriptedGame {
protected:
    // Two targets with health 30, Defense 16 and MagicDefense 4.
    void SetUp() override {
        ScriptedGame::SetUp();
        resetTargets();
    }

    // New entities drop the wounds, weaknesses and timed effects of the last case. Pointers from
    // an earlier targetList() dangle afterwards, so take the list again after each reset.
    void resetTargets() {
        for (auto& target : targets) {
            target = std::make_unique<Entity>(0);
            target->setAttributes(30, 10, 10, 10, 16, 4, 10);
        }
    }

    std::vector<Entity*> targetList() { return {targets[0].get(), targets[1].get()}; }

    std::unique_ptr<Entity> targets[2];
};

TEST(EffectCatalogue, HoldsTheTwentyOneKindsInOrder) {
    struct Row {
        int id;
        std::set<int> attackTypes;
        std::set<int> effectTypes;
        std::vector<float> lowest;
        std::vector<float> highest;
    };
    // Timed kinds take the number of turns first, then the magnitude: 0.05 raises an attribute by
    // 5%. Dividers start above 1, because dividing by 1 would change nothing.
    const std::vector<float> timedLow{2, 0.05f};
    const std::vector<float> timedHigh{10, 3};
    const std::vector<float> dividerLow{2, 1.05f};
    const std::vector<float> dividerHigh{10, 5};
    const Row rows[] = {
        {1, {1}, {0}, {1}, {100}},
        {2, {4}, {0}, {1}, {100}},
        {3, {2}, {0}, {1}, {100}},
        {4, {3}, {0}, {1}, {100}},
        {5, {0}, {0}, {1}, {100}},
        {101, {0, 1, 3}, {3, 5}, timedLow, timedHigh},
        {102, {0, 3}, {3, 4}, timedLow, timedHigh},
        {103, {3}, {3, 4}, timedLow, timedHigh},
        {104, {1, 2}, {3, 6}, timedLow, timedHigh},
        {105, {0, 2, 4}, {3, 5, 6}, timedLow, timedHigh},
        {151, {0}, {3, 4}, timedLow, timedHigh},
        {152, {2}, {3, 4}, timedLow, timedHigh},
        {153, {4}, {3, 4}, timedLow, timedHigh},
        {154, {3}, {3, 4}, timedLow, timedHigh},
        {155, {1}, {3, 4}, timedLow, timedHigh},
        {1001, {0, 1, 2, 3, 4}, {1}, {1}, {300}},
        {10001, {0, 1, 3}, {2, 8}, dividerLow, dividerHigh},
        {10002, {0, 3}, {2, 7}, dividerLow, dividerHigh},
        {10003, {3, 4}, {2, 7}, dividerLow, dividerHigh},
        {10004, {1, 2}, {2, 9}, dividerLow, dividerHigh},
        {10005, {0, 2, 4}, {2, 8, 9}, dividerLow, dividerHigh},
    };
    const auto& kinds = catalogue().getFactories();
    // Must stop the test on a mismatch, since the loop uses the catalogue's index on the table's
    // rows.
    ASSERT_EQ(kinds.size(), 21u);
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const Row& row = rows[i];
        EffectFactory& kind = *kinds[i];
        EXPECT_EQ(kind.getId(), row.id) << i;
        EXPECT_EQ(typesOf(kind, true), row.attackTypes) << row.id;
        EXPECT_EQ(typesOf(kind, false), row.effectTypes) << row.id;
        // A strength of 0 is too little for any kind, and 1e9 more than any can use, so the two
        // calls give the lower and upper limits of each value.
        EXPECT_EQ(kind.getCalculation().generateValues(0.0f, SingleEnemy), row.lowest) << row.id;
        EXPECT_EQ(kind.getCalculation().generateValues(1e9f, SingleEnemy), row.highest) << row.id;
    }
    EXPECT_FLOAT_EQ(
        catalogue().findFactoryById(101)->getCalculation().computeStrength(timedLow, SingleAlly),
        62.5f)
        << "the cheapest timed effect";
    EXPECT_FLOAT_EQ(catalogue().findFactoryById(1001)->getCalculation().computeStrength({7}, Self),
                    14.0f)
        << "two per point healed";
}

// The draw's remainder by the number of matches picks one of them in catalogue order. Attack type
// 2 with effect type 3 matches 104, 105 and 152: draw 1 gives 105, draw 2 gives 152, and draw 3
// wraps round to 104. With a single match the draw makes no difference.
TEST(EffectCatalogue, FindsAKindByTypesAmongTheMatchingOnes) {
    struct Case {
        int attackType;
        int effectType;
        int firstDraw;
        int expectedId;
    };
    const Case cases[] = {
        {3, 0, 0, 4},     {3, 0, 1, 4},         {0, 0, 5, 5},   {2, 1, 7, 1001}, {0, 8, 0, 10001},
        {0, 8, 1, 10005}, {0, 8, 32767, 10005}, {2, 3, 1, 105}, {2, 3, 2, 152},  {2, 3, 3, 104},
    };
    for (const Case& c : cases) {
        // Seeds are found by the first draw they produce, so the table can name the draw itself.
        Random::seed(seedWithFirstDraw(c.firstDraw));
        EXPECT_EQ(catalogue().findFactory(c.attackType, c.effectType)->getId(), c.expectedId)
            << c.attackType << "/" << c.effectType << " draw " << c.firstDraw;
    }
}

TEST(EffectCatalogue, MissingKindsAreErrors) {
    struct Case {
        int attackType;
        int effectType;
        int id;
        std::string message;
    };
    // A negative attack type marks a row that looks up by id. In the first row both types exist in
    // the catalogue, but no kind has the two together.
    const Case cases[] = {
        {1, 7, 0, "No Effect with the AttackType:1 and the EffectType:7 avaliable!"},
        {3, 6, 0, "No Effect with the AttackType:3 and the EffectType:6 avaliable!"},
        {5, 0, 0, "No Effect with the AttackType:5 and the EffectType:0 avaliable!"},
        {0, -1, 0, "No Effect with the AttackType:0 and the EffectType:-1 avaliable!"},
        {-1, -1, 7, "No Effect with id:7"},
        {-1, -1, -3, "No Effect with id:-3"},
    };
    for (const Case& c : cases) {
        try {
            if (c.attackType >= 0) {
                catalogue().findFactory(c.attackType, c.effectType);
            } else {
                catalogue().findFactoryById(c.id);
            }
            // Reached just when the lookup returns without throwing; otherwise the test would pass
            // without having checked any message.
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const InvalidArgumentException& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

TEST_F(EffectTest, DamageKindsHitEveryTargetWithTheirElement) {
    struct Case {
        int id;
        AttackType element;
        int expectedHealth;
    };
    // Magic 12 + 12 against MagicDefense 4, or Strength 20 + 12 against
    // Defense 16, doubled by the targets' weakness to the element.
    const Case cases[] = {
        {1, Element1, 6}, {2, Element4, 6}, {3, Element2, 6}, {4, Element3, 6}, {5, Physical, 14},
    };
    for (const Case& c : cases) {
        resetTargets();
        Entity user(0);
        user.setAttributes(10, 10, 20, 12, 1, 1, 10);
        for (auto& target : targets) {
            auto* weakness = new PassiveEffect(target.get(), 5, false);
            const AttackType element = c.element;
            weakness->setDamageFactorModifier(
                [element](float f, AttackType t) { return t == element ? f * 2.0f : f; });
            target->addPassiveEffect(weakness);
        }
        std::vector<Entity*> list = targetList();
        effectOf(c.id, {12.0f})->apply(&user, &list);
        EXPECT_EQ(targets[0]->getHealth(), c.expectedHealth) << c.id;
        EXPECT_EQ(targets[1]->getHealth(), c.expectedHealth) << c.id;
    }
}

TEST_F(EffectTest, HealingHealsTheLivingOnly) {
    Attack wound(40, true);
    Attack lethal(1000, true);
    // 40 against Defense 16 takes 10, as 40 / 4, and leaves 20 of 30 health.
    targets[0]->receiveAttack(wound, nullptr);
    targets[1]->receiveAttack(lethal, nullptr);
    ASSERT_EQ(targets[0]->getHealth(), 20);
    ASSERT_TRUE(targets[1]->isDead());

    std::vector<Entity*> list = targetList();
    // The fraction is cut off, so 7.9 heals 7 and gives 27. The fallen target stays at 0: healing
    // doesn't revive. No user is needed.
    effectOf(1001, {7.9f}, AllAllies)->apply(nullptr, &list);
    EXPECT_EQ(targets[0]->getHealth(), 27);
    EXPECT_EQ(targets[1]->getHealth(), 0);
}

TEST_F(EffectTest, TimedKindsGiveEachTargetItsOwnEffectForTheirDuration) {
    struct Case {
        int id;
        float magnitude;
        Attribute attribute;
        AttackType type;
        float expected;
    };
    // Base attributes are 10 (Defense 16 and MagicDefense 4 aside), factors 1.
    const Case cases[] = {
        {101, 0.5f, Strength, Physical, 15},      {102, 0.5f, Defense, Physical, 24},
        {103, 0.5f, MagicDefense, Physical, 6},   {104, 0.5f, Magic, Physical, 15},
        {105, 0.5f, Speed, Physical, 15},         {151, 0.25f, MaxHealth, Physical, 1.25f},
        {152, 0.25f, MaxHealth, Element2, 1.25f}, {153, 0.25f, MaxHealth, Element4, 1.25f},
        {154, 0.25f, MaxHealth, Element3, 1.25f}, {155, 0.25f, MaxHealth, Element1, 1.25f},
        {10001, 2.0f, Strength, Physical, 5},     {10002, 2.0f, Defense, Physical, 8},
        {10003, 2.0f, MagicDefense, Physical, 2}, {10004, 2.0f, Magic, Physical, 5},
        {10005, 2.0f, Speed, Physical, 5},
    };
    for (const Case& c : cases) {
        resetTargets();
        const bool changesFactor = c.id >= 151 && c.id <= 155;
        std::vector<Entity*> list = targetList();
        effectOf(c.id, {3.0f, c.magnitude})->apply(nullptr, &list);
        ASSERT_EQ(targets[0]->getPassiveEffects().size(), 1u) << c.id;
        ASSERT_EQ(targets[1]->getPassiveEffects().size(), 1u) << c.id;
        // Each target needs an effect object of its own; a shared one would count down for both
        // whenever either ended a turn.
        EXPECT_NE(targets[0]->getPassiveEffects().begin()->second,
                  targets[1]->getPassiveEffects().begin()->second);
        for (auto& target : targets) {
            const float value = changesFactor
                                    ? target->getDamageFactor(c.type)
                                    : static_cast<float>(target->getAttribute(c.attribute));
            EXPECT_FLOAT_EQ(value, c.expected) << c.id;
            // Looks at one factor the kind should leave alone: Element1 for rows marked Physical,
            // Physical for the rest.
            EXPECT_FLOAT_EQ(target->getDamageFactor(c.type == Physical ? Element1 : Physical), 1.0f)
                << c.id << ": other factors untouched";
            EXPECT_EQ(target->getAttribute(MaxMana), 10) << c.id << ": other attributes untouched";
        }
        for (int turn = 1; turn <= 3; ++turn) {
            EXPECT_EQ(targets[0]->getPassiveEffects().size(), 1u) << c.id << " turn " << turn;
            // Just the first target ends its turns. Its effect is still there before the third
            // call and gone after it, while the second target keeps its own.
            targets[0]->endTurn();
        }
        EXPECT_TRUE(targets[0]->getPassiveEffects().empty()) << c.id << ": gone after 3 turns";
        EXPECT_EQ(targets[1]->getPassiveEffects().size(), 1u) << c.id << ": each counts its own";
    }
}

TEST_F(EffectTest, SelfEffectReachesTheUserWhateverTheList) {
    Entity user(0);
    user.setAttributes(10, 10, 10, 10, 10, 10, 10);
    std::vector<Entity*> list = targetList();
    // The list holds two others, yet the target kind Self sends the effect to the user: Strength
    // 10 x (1 + 1) = 20.
    effectOf(101, {2.0f, 1.0f}, Self)->apply(&user, &list);
    EXPECT_EQ(user.getAttribute(Strength), 20);
    EXPECT_TRUE(targets[0]->getPassiveEffects().empty());
    EXPECT_TRUE(targets[1]->getPassiveEffects().empty());
}

TEST_F(EffectTest, AnEmptyListReachesNobody) {
    Entity user(0);
    user.setAttributes(10, 10, 10, 10, 10, 10, 10);
    std::vector<Entity*> nobody;
    // Neither an empty list nor a null one falls back on the user, whose 10 health would not
    // survive a blow of this size.
    effectOf(5, {50.0f}, AllEnemies)->apply(&user, &nobody);
    effectOf(5, {50.0f}, AllEnemies)->apply(&user, nullptr);
    EXPECT_EQ(user.getHealth(), 10);
}

TEST(Effect, NamesItsTextsAfterItsKind) {
    const auto heal = effectOf(1001, {7.0f});
    EXPECT_EQ(heal->getName(), "effect.1001");
    EXPECT_EQ(heal->getDescription(), "Heals 7 health.");
    // The text gives the share that remains: a divider of 2 leaves 1 / 2, or 50%.
    EXPECT_EQ(effectOf(10001, {3.0f, 2.0f})->getDescription(), "Strength cut to 50% for 3 turns.");
}

TEST(Effect, CostIsTheStrengthOfItsValues) {
    struct Case {
        int id;
        float strength;
        Target target;
        float expectedCost;
    };
    // The cost is worked out from the values generated, so limits and rounding can move it away
    // from the strength asked for. 0.5 rises to the lowest damage of 1, and 500 on a single enemy
    // stops at 100. Healing costs 2 per whole point, so 21 becomes 11 points for 22. Timed boosts
    // cost 625 x turns x magnitude: 625 x 10 x 3 = 18750 at the top.
    const Case cases[] = {
        {5, 11, SingleEnemy, 11},     {5, 60, AllEnemies, 60},        {5, 0.5f, SingleEnemy, 1},
        {5, 500, SingleEnemy, 100},   {5, 500, Everyone, 500},        {1001, 21, Self, 22},
        {102, 10, SingleAlly, 62.5f}, {102, 1e6f, SingleAlly, 18750}, {10003, 2000, Self, 2000},
    };
    // Makes the draws behind the generated values repeat from run to run.
    Random::seed(5);
    for (const Case& c : cases) {
        std::unique_ptr<Effect> effect(
            catalogue().findFactoryById(c.id)->createEffect(c.strength, c.target));
        EXPECT_EQ(effect->getTarget(), c.target);
        // The tolerance grows with the cost, since the rounding error of float values does too.
        EXPECT_NEAR(effect->getCost(), c.expectedCost, c.expectedCost * 1e-5f)
            << c.id << " for " << c.strength;
    }
}

} // namespace
