/*
 * Pins down the arithmetic and bookkeeping of Entity: attribute lookup, damage, healing, mana,
 * turn timing and the lifetime of passive effects. Most tests build bare entities, set base
 * attributes, attach effects and read the result through the getters. Attribute and damage values
 * pass through the attached effects on each read, so a test can change effects and see the outcome
 * at once. Effects are created with new and handed to addPassiveEffect, after which the entity
 * owns them. The last tests use a battle fixture, where attacks run between a party member and an
 * enemy.
 */
#include "core/TextureList.h"
#include "rules/Attack.h"
#include "rules/Entity.h"
#include "rules/Equipment.h"
#include "rules/PassiveEffect.h"
#include "support/BattleFixture.h"
#include "support/ScriptedGame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using namespace BattleEnums;

class EntityTest : public ScriptedGame {};

// Counts its deaths instead of doing nothing.
class MortalEntity : public Entity {
public:
    MortalEntity() : Entity(0) {}
    // Counting calls, rather than checking isDead, lets a test tell one death from two. The
    // counter is not reset, so a test that wants a fresh count needs a new target.
    void onDeath() override { ++deaths; }
    int deaths = 0;
};

// Returns a raw pointer that the caller must pass to addPassiveEffect, since the entity's
// collection is what destroys it. The modifier is called for whichever attribute is being read, so
// it has to return the value unchanged for the others.
PassiveEffect* multiplier(Entity* owner, Attribute attribute, float factor, int duration = 3) {
    auto* effect = new PassiveEffect(owner, duration, false);
    effect->setAttributeModifier([attribute, factor](float value, Attribute a) {
        return a == attribute ? value * factor : value;
    });
    return effect;
}

// Unlike multiplier, this makes a piece of equipment, which has no duration and is applied before
// timed effects. Ownership passes to the entity in the same way.
Equipment* bonus(Attribute attribute, int amount) {
    auto* piece = new Equipment(1, 0);
    piece->setAttributeBonus(attribute, amount);
    return piece;
}

TEST_F(EntityTest, StartsEmptyAndDead) {
    // No attributes are set, so maximum health is 0 and the entity counts as dead from the start,
    // without onDeath having run.
    Entity entity(10);
    for (int a = MaxHealth; a <= Speed; ++a) {
        EXPECT_EQ(entity.getAttribute(static_cast<Attribute>(a)), 0);
    }
    for (int t = Physical; t <= Element4; ++t) {
        EXPECT_FLOAT_EQ(entity.getDamageFactor(static_cast<AttackType>(t)), 1.0f);
    }
    EXPECT_EQ(entity.getHealth(), 0);
    EXPECT_EQ(entity.getMana(), 0);
    EXPECT_EQ(entity.getTeamId(), -1);
    EXPECT_EQ(entity.getExperienceReward(), 10);
    EXPECT_TRUE(entity.isDead());
    EXPECT_FALSE(entity.isPlayerControlled());
    EXPECT_EQ(entity.getName(), "Entity");
    // With both maxima at 0 the division would be 0 / 0; the ratio has to come out as 0 instead of
    // NaN.
    EXPECT_FLOAT_EQ(entity.getHealthRatio(), 0.0f);
    EXPECT_FLOAT_EQ(entity.getManaRatio(), 0.0f);
    // Advancing by zero time leaves the timer where it is and returns it, which is how these tests
    // read the timer.
    EXPECT_FLOAT_EQ(entity.advanceTime(0.0f), 1.0f) << "the action timer starts at one turn";
    ASSERT_NE(entity.getSprite(), nullptr);
    EXPECT_EQ(entity.getSprite()->getTexture(), TextureList::getTexture(TextureId::Rogue));
    EXPECT_EQ(entity.getSprite()->getLocalBounds().width, 64.0f);
    EXPECT_EQ(entity.getFrameCount(), 1);
}

TEST_F(EntityTest, MaximaFillHealthAndManaOtherAttributesDoNot) {
    Entity entity(0);
    entity.setAttribute(MaxHealth, 12);
    entity.setAttribute(MaxMana, 7);
    // Strength is set as the counterexample: raising it to 30 must not show up in health or mana
    // below.
    entity.setAttribute(Strength, 30);
    EXPECT_EQ(entity.getHealth(), 12);
    EXPECT_EQ(entity.getMana(), 7);
    // The arguments follow the enum order: MaxHealth, MaxMana, Strength, Magic, Defense,
    // MagicDefense, Speed. The distinct values 1 to 5 would expose two swapped parameters.
    entity.setAttributes(20, 9, 1, 2, 3, 4, 5);
    EXPECT_EQ(entity.getHealth(), 20);
    EXPECT_EQ(entity.getMana(), 9);
    EXPECT_EQ(entity.getAttribute(Speed), 5);
    EXPECT_EQ(entity.getAttribute(MagicDefense), 4);
}

TEST_F(EntityTest, AttributesPassThroughEffectsInPriorityOrderAndTruncate) {
    struct Case {
        const char* name;
        int base;
        std::vector<float> multipliers;
        int equipmentBonus;
        int expected;
    };
    // The value stays a float through the whole chain and is cut to an int once at the end. So 10
    // * 1.25 = 12.5 gives 12, (5 + 7) * 1.5 gives 18, and 7 / 1.05, about 6.67, gives 6. Were the
    // bonus applied after the multiplier, the fourth case would give 14 instead of 18.
    const Case cases[] = {
        {"one multiplier truncates", 10, {1.25f}, 0, 12},
        {"multipliers chain", 10, {1.5f, 2.0f}, 0, 30},
        {"flat bonus only", 5, {}, 7, 12},
        {"timed effects scale the bonus too", 5, {1.5f}, 7, 18},
        {"dividing truncates toward zero", 7, {1.0f / 1.05f}, 0, 6},
    };
    for (const Case& c : cases) {
        Entity entity(0);
        entity.setAttribute(Strength, c.base);
        // The timed effects go in first: priority, not insertion, puts the bonus before them.
        for (float factor : c.multipliers) {
            entity.addPassiveEffect(multiplier(&entity, Strength, factor));
        }
        if (c.equipmentBonus != 0) {
            entity.addPassiveEffect(bonus(Strength, c.equipmentBonus));
        }
        EXPECT_EQ(entity.getAttribute(Strength), c.expected) << c.name;
        // Effects must not write back into the base value, or a second read would apply them
        // again.
        EXPECT_EQ(entity.getBaseAttribute(Strength), c.base) << c.name;
        EXPECT_EQ(entity.getAttribute(Magic), 0) << c.name << ": other attributes untouched";
    }
}

TEST_F(EntityTest, AnAttributeDrivenOutOfRangeSaturates) {
    Entity entity(0);
    entity.setAttribute(Strength, 10);
    // Converting an infinite float to int is undefined in C++, so the result must be clamped
    // before the conversion.
    entity.addPassiveEffect(multiplier(&entity, Strength, std::numeric_limits<float>::infinity()));
    EXPECT_EQ(entity.getAttribute(Strength), std::numeric_limits<int>::max());
}

// One attack on a fresh target. The field physical selects which of the two defenses counts, and
// types lists the attack types whose factors multiply the damage.
struct DamageCase {
    const char* name;
    int strength;
    bool physical;
    std::vector<AttackType> types;
    int defense;
    int magicDefense;
    int health;
    int expectedHealth;
    int expectedDeaths;
};

TEST_F(EntityTest, DamageIsStrengthOverRootOfDefenseTimesTheFactors) {
    // Damage is strength / sqrt(defense) * factors. The first case is 16 / 2 = 8, leaving 22 of
    // 30; the second multiplies by 1.5 and 2, so 24 leaves 6. The remaining health is truncated,
    // not the damage: 10 - 2.9 = 7.1 becomes 7, and 8 - 7.5 = 0.5 becomes 0 and therefore a death.
    // Strength 1 over root 0 is infinite, while 0 over 0 is NaN and must leave health alone.
    const DamageCase cases[] = {
        {"no attack types", 16, true, {}, 4, 100, 30, 22, 0},
        {"two types, two factors", 16, true, {Element1, Element3}, 4, 100, 30, 6, 0},
        {"an unchanged factor", 16, true, {Element2}, 4, 100, 30, 22, 0},
        {"magic meets magic defense", 16, false, {}, 100, 4, 30, 22, 0},
        {"2.9 damage on 10 leaves 7", 29, true, {}, 100, 100, 10, 7, 0},
        {"exactly lethal", 16, true, {}, 4, 4, 8, 0, 1},
        {"overkill", 160, true, {}, 4, 4, 8, 0, 1},
        {"a remainder below one is death", 75, true, {}, 100, 100, 8, 0, 1},
        {"defense 0 is infinite damage", 1, true, {}, 0, 0, 1000, 0, 1},
        {"no strength against no defense does nothing", 0, true, {}, 0, 0, 10, 10, 0},
    };
    for (const DamageCase& c : cases) {
        MortalEntity target;
        target.setAttributes(c.health, 0, 0, 0, c.defense, c.magicDefense, 10);
        // An effect with no modifier installed has to pass the factor through unchanged, so adding
        // it must not alter any expected value.
        target.addPassiveEffect(new PassiveEffect(&target, 5, false));
        auto* factors = new PassiveEffect(&target, 5, false);
        factors->setDamageFactorModifier([](float f, AttackType t) {
            return t == Element1 ? f * 1.5f : t == Element3 ? f * 2.0f : f;
        });
        target.addPassiveEffect(factors);

        Attack attack(c.strength, c.physical);
        attack.attackTypes.insert(c.types.begin(), c.types.end());
        // The attacker is null here and in other tests, so receiving an attack must not depend on
        // having one.
        target.receiveAttack(attack, nullptr);
        EXPECT_EQ(target.getHealth(), c.expectedHealth) << c.name;
        EXPECT_EQ(target.deaths, c.expectedDeaths) << c.name;
    }
}

TEST_F(EntityTest, EveryAttackThatLeavesNoHealthIsADeath) {
    MortalEntity target;
    // Defense 1 has root 1, so the attack's strength is its damage: 10 against 5 health is lethal
    // the first time.
    target.setAttributes(5, 0, 0, 0, 1, 1, 10);
    Attack attack(10, true);
    target.receiveAttack(attack, nullptr);
    target.receiveAttack(attack, nullptr);
    EXPECT_EQ(target.getHealth(), 0);
    EXPECT_EQ(target.deaths, 2) << "a hit on the dead counts again";
}

TEST_F(EntityTest, HealAndManaRules) {
    struct Case {
        const char* name;
        int health;
        int mana;
        int heal;
        int restore;
        int expectedHealth;
        int expectedMana;
    };
    // Maxima 12 health, 10 mana.
    const Case cases[] = {
        {"dead stays dead, mana still flows", 0, 0, 5, 4, 0, 4},
        {"heal below the maximum", 3, 2, 5, 3, 8, 5},
        {"capped at the maxima", 10, 9, 5, 5, 12, 10},
        {"a huge amount does not overflow", 10, 9, std::numeric_limits<int>::max(),
         std::numeric_limits<int>::max(), 12, 10},
    };
    for (const Case& c : cases) {
        Entity entity(0);
        entity.setAttributes(12, 10, 0, 0, 1, 1, 1);
        // With defense 1 the wound removes exactly its strength, so 12 - health leaves the wanted
        // value. For the dead case it is 12, which empties the entity.
        Attack wound(12 - c.health, true);
        entity.receiveAttack(wound, nullptr);
        entity.consumeMana(10 - c.mana);
        ASSERT_EQ(entity.getHealth(), c.health) << c.name;
        ASSERT_EQ(entity.getMana(), c.mana) << c.name;

        // Adding the largest int to 10 would overflow a signed int, so the cap must be worked out
        // without forming that sum.
        entity.heal(c.heal);
        entity.restoreMana(c.restore);
        EXPECT_EQ(entity.getHealth(), c.expectedHealth) << c.name;
        EXPECT_EQ(entity.getMana(), c.expectedMana) << c.name;
    }
}

TEST_F(EntityTest, ManaIsPaidOnlyInFull) {
    Entity entity(0);
    entity.setAttribute(MaxMana, 7);
    ASSERT_TRUE(entity.consumeMana(1));
    // Only 6 of 7 are left, so the payment is refused and nothing is deducted; a partial payment
    // would leave 0.
    EXPECT_FALSE(entity.consumeMana(7));
    EXPECT_EQ(entity.getMana(), 6);
    entity.restoreMana(1);
    EXPECT_TRUE(entity.consumeMana(7));
    EXPECT_EQ(entity.getMana(), 0);
}

TEST_F(EntityTest, RatiosAreShareOfTheMaxima) {
    Entity entity(0);
    entity.setAttributes(8, 4, 0, 0, 1, 1, 1);
    Attack wound(2, true);
    entity.receiveAttack(wound, nullptr);
    entity.consumeMana(1);
    // Health is 6 of 8 and mana 3 of 4, so both ratios come to 0.75 from different maxima.
    EXPECT_FLOAT_EQ(entity.getHealthRatio(), 0.75f);
    EXPECT_FLOAT_EQ(entity.getManaRatio(), 0.75f);
}

// Time to turn is the timer divided by speed: 1 / 10 = 0.1 for fast and 1 / 5 = 0.2 for slow.
// After the first action slow has 0.1 left and fast, refilled to 1, has 0.1 too. The tie goes to
// fast, then slow acts with no time passing, and the pattern repeats.
TEST_F(EntityTest, FasterEntityActsTwiceForEachActionOfOneHalfAsFast) {
    Entity fast(0);
    Entity slow(0);
    fast.setAttribute(Speed, 10);
    slow.setAttribute(Speed, 5);
    std::vector<Entity*> fighters{&fast, &slow};
    std::vector<Entity*> actors;
    for (int turn = 0; turn < 6; ++turn) {
        Entity* next = fighters.front();
        for (Entity* fighter : fighters) {
            // The strict comparison keeps the earlier entry on a tie, so the order of fighters
            // decides who goes first.
            if (fighter->getTimeToTurn() < next->getTimeToTurn()) {
                next = fighter;
            }
        }
        const float time = next->getTimeToTurn();
        // Everyone, including the actor, advances by the same time; otherwise the waiting entity
        // would lose its progress.
        for (Entity* fighter : fighters) {
            fighter->advanceTime(time);
        }
        EXPECT_FLOAT_EQ(next->advanceTime(0.0f), 0.0f) << "the actor's timer runs out";
        actors.push_back(next);
        // Ending the turn adds one full turn to the timer. Without it the same entity would be
        // chosen again at time 0.
        next->endTurn();
    }
    EXPECT_EQ(actors, (std::vector<Entity*>{&fast, &fast, &slow, &fast, &fast, &slow}));
}

TEST_F(EntityTest, TimeToTurnOfAStillEntityIsInfinite) {
    Entity still(0);
    // Speed is 0, so the timer of 1 is divided by zero. An infinite time means the entity is not
    // picked ahead of one that moves.
    EXPECT_TRUE(std::isinf(still.getTimeToTurn()));
}

TEST_F(EntityTest, TurnEndDestroysExpiredEffectsAndKeepsTheRestInOrder) {
    Entity entity(0);
    entity.setAttribute(Strength, 10);
    auto* brief = multiplier(&entity, Strength, 2.0f, 1);
    auto* lasting = multiplier(&entity, Strength, 3.0f, 2);
    auto* piece = bonus(Strength, 1);
    entity.addPassiveEffect(brief);
    entity.addPassiveEffect(lasting);
    entity.addPassiveEffect(piece);
    // The bonus goes first although it was added last: (10 + 1) * 2 * 3 = 66.
    EXPECT_EQ(entity.getAttribute(Strength), 66);

    entity.endTurn();
    std::vector<IPassiveEffect*> held;
    for (const auto& entry : entity.getPassiveEffects()) {
        held.push_back(entry.second.get());
    }
    // The pointer brief is dangling by now, so only the survivors are compared. Equipment stands
    // ahead of the timed effect, as the collection is ordered by priority.
    EXPECT_EQ(held, (std::vector<IPassiveEffect*>{piece, lasting}));
    EXPECT_EQ(entity.getAttribute(Strength), 33);
    EXPECT_EQ(lasting->getRemainingDuration(), 1);

    entity.endTurn();
    EXPECT_EQ(entity.getPassiveEffects().size(), 1u) << "equipment never expires";
    // The timer began at 1, and two turn ends without any time passing bring it to 3.
    EXPECT_FLOAT_EQ(entity.advanceTime(0.0f), 3.0f) << "one turn more per turn end";
}

TEST_F(EntityTest, EquipmentAddsItsAttackTypesToOutgoingAttacksOnly) {
    Entity attacker(0);
    Entity target(0);
    attacker.setAttribute(Strength, 9);
    target.setAttributes(50, 0, 0, 0, 1, 1, 1);
    auto* piece = new Equipment(1, 0);
    piece->addAttackType(Element2);
    attacker.addPassiveEffect(piece);
    auto* weakness = new PassiveEffect(&target, 3, false);
    weakness->setDamageFactorModifier(
        [](float f, AttackType t) { return t == Element2 ? f + 1.0f : f; });
    target.addPassiveEffect(weakness);

    attacker.basicAttack(&target);
    // Strength 9 over root 1 is 9, and the target's factor for Element2 is 1 + 1 = 2, giving 18.
    EXPECT_EQ(target.getHealth(), 50 - 18) << "the blade's element doubles the plain attack";

    auto* ownWeakness = new PassiveEffect(&attacker, 3, false);
    ownWeakness->setDamageFactorModifier(
        [](float f, AttackType t) { return t == Element2 ? f + 1.0f : f; });
    attacker.addPassiveEffect(ownWeakness);
    // Refills health to 50 and sets defense to 1, so the hit below removes 9. If the worn piece
    // added Element2 to incoming attacks, the attacker's own weakness would double that to 18 and
    // leave 32.
    attacker.setAttributes(50, 0, 0, 0, 1, 1, 1);
    Attack incoming(9, true);
    attacker.receiveAttack(incoming, &target);
    EXPECT_EQ(attacker.getHealth(), 41) << "a worn piece does not change incoming attacks";
}

class EntityBattleTest : public BattleFixture {};

TEST_F(EntityBattleTest, PlainAttackUsesStrengthAgainstDefense) {
    Entity* bat = addEnemy(30);
    bat->setAttribute(Defense, 4);
    PartyMember* member = addMember();
    member->setAttribute(Strength, 16);
    member->basicAttack(bat);
    // 16 / sqrt(4) = 8, taken from 30. The attack carries no extra types because the member wears
    // nothing.
    EXPECT_EQ(bat->getHealth(), 22);
}

TEST_F(EntityBattleTest, OnlyAnAIDrivenEntityTakesAnAITurn) {
    Entity* bat = addEnemy();
    // Strong enough that a single plain attack kills, so the member's death shows that the enemy
    // did act.
    bat->setAttribute(Strength, 100);
    PartyMember* member = addMember(12);
    // The call must return without acting for a player-controlled entity, even with an enemy
    // available.
    member->takeAITurn(battle);
    EXPECT_EQ(bat->getHealth(), 12) << "a party member waits for the player";
    bat->takeAITurn(battle);
    EXPECT_TRUE(member->isDead()) << "the bat's only choice is a plain attack on the member";
}

} // namespace
