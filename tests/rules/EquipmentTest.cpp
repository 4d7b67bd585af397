/*
 * Checks how equipment and timed effects behave on their wearer, how a piece teaches skills as its
 * wearer gains experience, and how the item factory rolls a piece. A piece keeps experience and
 * level separately for each wearer and hands out its skills by level. Tests that depend on
 * generated skills or rolled bonuses seed Random first, because those values come from its
 * sequence. While a piece is worn, the wearer's effect collection owns it; once taken off, the
 * test has to own it through a unique_ptr or give it to another wearer.
 */
#include "core/Random.h"
#include "rules/CharacterClass.h"
#include "rules/Equipment.h"
#include "rules/Item.h"
#include "rules/ItemFactory.h"
#include "rules/Party.h"
#include "rules/PassiveEffect.h"
#include "rules/PartyMember.h"
#include "rules/Skill.h"
#include "support/ScriptedGame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

using namespace BattleEnums;

class EquipmentTest : public ScriptedGame {
protected:
    static std::unique_ptr<PartyMember> newMember() {
        return CharacterClass::getCharacterClass(0)->createPartyMember();
    }

    // Teaches plain physical damage skills of strength level + 10.
    static Equipment* teacher(int skillCount) {
        auto* piece = new Equipment(1, 0);
        SkillGenerator& generator = piece->getSkillGenerator();
        generator.addTargetWeight(SingleEnemy, 1.0f);
        generator.addAttackTypeWeight(Physical, 1.0f);
        generator.addEffectTypeWeight(Damage, 1.0f, false);
        piece->setSkillStrengthBase(10.0f);
        piece->generateSkills(skillCount);
        return piece;
    }
};

// An effect is counted down at each turn end of its owner and removed when it runs out. Duration 2
// survives the first turn end and goes at the second, so it is seen once; durations 0 and 1 both
// vanish at the first.
TEST_F(EquipmentTest, TimedEffectLastsItsDurationInOwnerTurns) {
    struct Case {
        int duration;
        int turnsPresent;
    };
    const Case cases[] = {{0, 0}, {1, 0}, {2, 1}, {5, 4}};
    for (const Case& c : cases) {
        Entity owner(0);
        owner.addPassiveEffect(new PassiveEffect(&owner, c.duration, false));
        int turns = 0;
        // The loop ends only when the effect expires, so an effect that never ran out would hang
        // the test.
        while (true) {
            owner.endTurn();
            if (owner.getPassiveEffects().empty()) {
                break;
            }
            ++turns;
        }
        EXPECT_EQ(turns, c.turnsPresent) << "duration " << c.duration;
    }
}

TEST_F(EquipmentTest, TimedEffectsComeAfterEquipmentAndOnlyEquipmentHearsOfExperience) {
    // No owner is given, so the queries below must work on an effect that is attached to nobody.
    PassiveEffect timed(nullptr, 3, true);
    Equipment piece(1, 0);
    EXPECT_FALSE(timed.isEquipment());
    EXPECT_TRUE(piece.isEquipment());
    // The collection is ordered by ascending priority, which is what makes flat equipment bonuses
    // apply before timed multipliers.
    EXPECT_GT(timed.getPriority(), piece.getPriority());
    EXPECT_EQ(piece.getPriority(), 0);
    EXPECT_TRUE(timed.outlastsBattle());
    EXPECT_TRUE(piece.outlastsBattle());
    EXPECT_TRUE(piece.isActive());
    EXPECT_FLOAT_EQ(timed.modifyExperience(12.5f), 12.5f);
    // A piece may record the experience it hears about but must return the amount unchanged, or
    // wearing it would alter what the member gains.
    EXPECT_FLOAT_EQ(piece.modifyExperience(12.5f), 12.5f);
    EXPECT_FLOAT_EQ(timed.modifyAttribute(7.0f, Strength), 7.0f) << "no modifier installed";
    EXPECT_FLOAT_EQ(timed.modifyDamageFactor(1.5f, Physical), 1.5f);
}

TEST_F(EquipmentTest, BonusesAndMultipliersApplyWhileWorn) {
    auto member = newMember();
    auto* piece = new Equipment(1, 0);
    piece->setAttributeBonus(Strength, 7);
    piece->setAttributeBonus(Speed, 2);
    piece->setDamageFactorMultiplier(Element2, 0.5f);
    member->equip(0, piece);
    // The class gives Strength 5 and Speed 10, so 5 + 7 and 10 + 2 both come to 12. Magic is 12 by
    // itself and shows that an attribute without a bonus is untouched.
    EXPECT_EQ(member->getAttribute(Strength), 12);
    EXPECT_EQ(member->getAttribute(Speed), 12);
    EXPECT_EQ(member->getAttribute(Magic), 12);
    EXPECT_FLOAT_EQ(member->getDamageFactor(Element2), 0.5f);
    EXPECT_FLOAT_EQ(member->getDamageFactor(Physical), 1.0f);
    EXPECT_TRUE(piece->isEquipped());
    EXPECT_EQ(piece->getOwner(), member.get());
}

TEST_F(EquipmentTest, TakingAPieceOffLeavesNoMoreHealthOrManaThanTheMaximums) {
    auto member = newMember();
    const int maxHealth = member->getAttribute(MaxHealth);
    const int maxMana = member->getAttribute(MaxMana);
    auto* piece = new Equipment(1, 0);
    piece->setAttributeBonus(MaxHealth, 6);
    piece->setAttributeBonus(MaxMana, 4);
    member->equip(0, piece);
    // Equipping raises the maxima without filling the new room, so health and mana must be topped
    // up before there is any excess to lose.
    member->heal(6);
    member->restoreMana(4);
    ASSERT_EQ(member->getHealth(), maxHealth + 6);
    ASSERT_EQ(member->getMana(), maxMana + 4);

    member->equip(0, nullptr);
    // Taking a piece off releases it from the member's collection without destroying it, so the
    // test takes ownership here.
    const std::unique_ptr<Equipment> takenOff(piece);
    EXPECT_EQ(member->getHealth(), maxHealth);
    EXPECT_EQ(member->getMana(), maxMana);
}

// The counterpart of the previous test: values already within the lower maxima must not be
// reduced.
TEST_F(EquipmentTest, WhatIsWithinTheLowerMaximumsStaysWhenAPieceComesOff) {
    auto member = newMember();
    auto* piece = new Equipment(1, 0);
    piece->setAttributeBonus(MaxHealth, 6);
    piece->setAttributeBonus(MaxMana, 4);
    member->equip(0, piece);
    // Leaves 12 mana of the member's own 15, below the maximum that returns once the piece is off.
    ASSERT_TRUE(member->consumeMana(3));
    const int health = member->getHealth();
    const int mana = member->getMana();

    member->equip(0, nullptr);
    const std::unique_ptr<Equipment> takenOff(piece);
    EXPECT_EQ(member->getHealth(), health);
    EXPECT_EQ(member->getMana(), mana);
}

TEST_F(EquipmentTest, TeachesItsLevelTwoSkillAfterTheThirdWonBattle) {
    auto member = newMember();
    // The seed fixes the experience factor that generation gives the piece. The battle table below
    // holds only for a factor of 100, hence the ASSERT on it.
    Random::seed(2);
    Equipment* piece = teacher(2);
    member->equip(0, piece);
    ASSERT_EQ(piece->getExperienceFactor(), 100);
    struct Battle {
        int pieceExperience;
        int pieceLevel;
        std::size_t skills;
    };
    // A battle against two bats gives 20; the piece hears the member's total.
    const Battle battles[] = {{20, 1, 1}, {60, 1, 1}, {120, 2, 2}, {120, 2, 2}};
    for (const Battle& battle : battles) {
        member->gainExperience(20);
        EXPECT_EQ(piece->getOwnerExperience(), battle.pieceExperience);
        EXPECT_EQ(piece->getOwnerLevel(), battle.pieceLevel);
        EXPECT_EQ(member->getSkills().size(), battle.skills);
    }
    // The member holds the very skill objects stored in the piece, not copies, so the pointers
    // compare equal.
    EXPECT_EQ(member->getSkills()[0], piece->getSkillsByLevel().at(1));
    EXPECT_EQ(member->getSkills()[1], piece->getSkillsByLevel().at(2));
    EXPECT_FALSE(piece->canLevelFor(member.get()));
}

TEST_F(EquipmentTest, LevelTwoArrivesWhenThePiecesExperienceReachesTheFactor) {
    Random::seed(2);
    std::unique_ptr<Equipment> piece(teacher(2));
    Entity wearer(0);
    const int factor = piece->getExperienceFactor();
    // Any first gain reaches level 1; only level 2 has a threshold to meet.
    piece->gainEquipmentExperience(&wearer, 1);
    EXPECT_EQ(piece->getWearerLevel(&wearer), 1);
    // Brings the total to factor - 1, one short of the threshold; the next single point reaches it
    // exactly, which must be enough.
    piece->gainEquipmentExperience(&wearer, factor - 2);
    EXPECT_EQ(piece->getWearerLevel(&wearer), 1);
    piece->gainEquipmentExperience(&wearer, 1);
    EXPECT_EQ(piece->getWearerLevel(&wearer), 2);
    EXPECT_EQ(wearer.getSkills().size(), 2u);
    piece->gainEquipmentExperience(&wearer, 1000);
    // Experience freezes once the last skill is taught. It is not clipped to the factor: a gain
    // that overshoots while levelling is kept in full, as the 120 in the battle test shows.
    EXPECT_EQ(piece->getWearerExperience(&wearer), factor) << "nothing left to teach";
}

TEST_F(EquipmentTest, EachWearerLearnsTheSameSkillsAnew) {
    auto first = newMember();
    auto second = newMember();
    Random::seed(2);
    Equipment* piece = teacher(1);
    // The first member must gain experience while wearing the piece, so that there is progress
    // that could wrongly carry over to the second.
    first->equip(0, piece);
    first->gainExperience(5);
    first->equip(0, nullptr);
    // Between the two calls nobody owns the piece; equipping it here hands it to the second
    // member, whose collection destroys it.
    second->equip(0, piece);
    EXPECT_EQ(piece->getOwnerLevel(), 0);
    second->gainExperience(5);

    EXPECT_EQ(first->getSkills().size(), 1u) << "a taught skill stays";
    ASSERT_EQ(second->getSkills().size(), 1u);
    EXPECT_EQ(first->getSkills()[0], second->getSkills()[0]);
    // Progress is stored in the piece per wearer, so the first member's record can still be read
    // after the piece has moved on.
    EXPECT_EQ(piece->getWearerExperience(first.get()), 5);
    EXPECT_EQ(piece->getWearerLevel(first.get()), 1);
}

TEST_F(EquipmentTest, APieceWithoutSkillsNeverLevels) {
    auto member = newMember();
    auto* piece = new Equipment(1, 0);
    member->equip(0, piece);
    member->gainExperience(500);
    // With no skill to reach, the piece does not even record experience, so 500 points leave it at
    // 0.
    EXPECT_EQ(piece->getOwnerExperience(), 0);
    EXPECT_EQ(piece->getOwnerLevel(), 0);
    EXPECT_TRUE(member->getSkills().empty());
}

TEST_F(EquipmentTest, SkillsContinueAfterTheHighestLevelWithRisingStrength) {
    Random::seed(2);
    std::unique_ptr<Equipment> piece(teacher(1));
    // A second call must add levels 2 and 3 after the existing level 1, not start over at 1 and
    // replace it.
    piece->generateSkills(2);
    std::vector<int> levels;
    std::vector<float> costs;
    for (const auto& entry : piece->getSkillsByLevel()) {
        levels.push_back(entry.first);
        costs.push_back(entry.second->getCost());
    }
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3}));
    // The cost follows the strength, base 10 plus the level: 11, 12 and 13.
    EXPECT_EQ(costs, (std::vector<float>{11, 12, 13}));
}

TEST(Item, NamesItsTextsAfterItsId) {
    const Item item(1, 1);
    EXPECT_EQ(item.getName(), "item.1");
    EXPECT_EQ(item.getDescription(), "item.1.desc");
    EXPECT_EQ(Item(5, 2).getKind(), 2);
    // The kind of a piece is fixed by its type. The constructor's arguments are the id and the
    // slot, so neither 3 nor 4 may show up as the kind.
    EXPECT_EQ(Equipment(3, 4).getKind(), Item::equipmentKind);
    EXPECT_EQ(Equipment(3, 4).getSlot(), 4);
}

class ItemFactoryTest : public ScriptedGame {
protected:
    // The factory returns a plain Item pointer that the caller owns. EXPECT is used because ASSERT
    // cannot stand in a function that returns a value, so callers check the result for null
    // themselves.
    static std::unique_ptr<Equipment> make() {
        Item* item = ItemFactory::getInstance()->createEquipment(0);
        auto* piece = dynamic_cast<Equipment*>(item);
        EXPECT_NE(piece, nullptr);
        if (piece == nullptr) {
            // When the cast fails, the item would otherwise have no owner left.
            delete item;
        }
        return std::unique_ptr<Equipment>(piece);
    }
};

TEST_F(ItemFactoryTest, ItemOneDrawsItsBonusesAndSkillCountInOrder) {
    std::set<int> strengths;
    std::set<std::size_t> skillCounts;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        // The draws are repeated here by hand in the order the factory makes them: id, Strength,
        // Defense, Speed, MaxHealth, skill count. Adding, removing or swapping a draw in the
        // factory shifts the later values and breaks this test.
        Random::seed(seed);
        Random::next(); // the item id
        // The remainder lies in 0 to 5, so Strength ranges from 5 to 10, while the other three
        // bonuses may be 0.
        const int strength = Random::next() % 6 + 5;
        const int defense = Random::next() % 6;
        const int speed = Random::next() % 6;
        const int maxHealth = Random::next() % 6;
        const std::size_t count = static_cast<std::size_t>(Random::next() % 2 + 1);

        // Seeding again rewinds the sequence, so the factory sees the same numbers that were just
        // read.
        Random::seed(seed);
        const auto piece = make();
        ASSERT_TRUE(piece);
        EXPECT_EQ(piece->getId(), 1);
        EXPECT_EQ(piece->getKind(), 1);
        EXPECT_EQ(piece->getSlot(), 0);
        EXPECT_FALSE(piece->isEquipped());
        EXPECT_EQ(piece->getAttributeBonus(Strength), strength);
        EXPECT_EQ(piece->getAttributeBonus(Defense), defense);
        EXPECT_EQ(piece->getAttributeBonus(Speed), speed);
        EXPECT_EQ(piece->getAttributeBonus(MaxHealth), maxHealth);
        for (Attribute other : {MaxMana, Magic, MagicDefense}) {
            EXPECT_EQ(piece->getAttributeBonus(other), 0);
        }
        ASSERT_EQ(piece->getSkillsByLevel().size(), count);
        // With the size already checked, a first key of 1 and a last key of count mean that the
        // levels have no gaps.
        EXPECT_EQ(piece->getSkillsByLevel().begin()->first, 1);
        EXPECT_EQ(piece->getSkillsByLevel().rbegin()->first, static_cast<int>(count));
        strengths.insert(strength);
        skillCounts.insert(count);
    }
    // Sixty seeds are enough for each Strength and both skill counts to appear, which rules out a
    // range that is too narrow.
    EXPECT_EQ(strengths, (std::set<int>{5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(skillCounts, (std::set<std::size_t>{1, 2}));
}

TEST_F(ItemFactoryTest, ItemOneGeneratorTablesKeepTheFirstEntryOfEachWeight) {
    Random::seed(4);
    const auto piece = make();
    ASSERT_TRUE(piece);
    const SkillGenerator& generator = piece->getSkillGenerator();
    // The tables are maps keyed by weight, so two values with the same weight cannot both be held.
    // The weights need not add up to one; these come to 0.9.
    EXPECT_EQ(generator.getTargetTable().getEntries(),
              (std::map<float, int>{{0.01f, AllAllies}, {0.09f, Self}, {0.8f, SingleEnemy}}));
    EXPECT_EQ(generator.getAttackTypeTable().getEntries(),
              (std::map<float, int>{{0.05f, Element2}, {0.8f, Physical}}));
    // The flag picks the table: true holds the strengthening and healing effects, false the
    // weakening and damaging ones.
    EXPECT_EQ(generator.getEffectTypeTable(true).getEntries(),
              (std::map<float, int>{
                  {0.2f, StrengthenDefense}, {0.3f, Heal}, {0.5f, StrengthenPhysical}}));
    EXPECT_EQ(generator.getEffectTypeTable(false).getEntries(),
              (std::map<float, int>{{0.25f, WeakenPhysical}, {0.5f, Damage}}));
}

TEST_F(ItemFactoryTest, TheSameSeedMakesTheSamePiece) {
    Random::seed(99);
    const auto first = make();
    Random::seed(99);
    const auto second = make();
    ASSERT_TRUE(first && second);
    ASSERT_EQ(first->getSkillsByLevel().size(), second->getSkillsByLevel().size());
    for (const auto& entry : first->getSkillsByLevel()) {
        const Skill& mine = *entry.second;
        const Skill& twin = *second->getSkillsByLevel().at(entry.first);
        EXPECT_EQ(mine.getTarget(), twin.getTarget());
        EXPECT_EQ(mine.getCost(), twin.getCost());
        EXPECT_EQ(mine.getDescription(), twin.getDescription());
        // The cost may fall below the nominal strength, but by no more than a tenth: a level 1
        // skill costs at least 0.9 * 11 = 9.9.
        EXPECT_GE(static_cast<double>(mine.getCost()), 0.9 * (10 + entry.first));
    }
}

TEST_F(ItemFactoryTest, PiecesAreDistinctInventoryEntries) {
    Party party;
    party.addItem(ItemFactory::getInstance()->createEquipment(0));
    party.addItem(ItemFactory::getInstance()->createEquipment(0));
    ASSERT_EQ(party.getInventory().size(), 2u);
    // Both pieces have the same id, yet they stay separate entries, because the inventory compares
    // objects and not ids.
    EXPECT_NE(party.getInventory()[0].second, party.getInventory()[1].second);
}

TEST_F(ItemFactoryTest, ASlotWithoutItemsIsOutOfRange) {
    // Asking for a slot with no items must throw instead of returning null.
    EXPECT_THROW(ItemFactory::getInstance()->createEquipment(1), std::out_of_range);
}

} // namespace
