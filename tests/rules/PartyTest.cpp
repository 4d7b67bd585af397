/*
 * Covers party members and the party that holds them: class attributes, levelling, equipping, and
 * the split into living, fallen and formation. Experience drives the level, and each level up
 * draws attribute gains from the controller's random engine. A death moves a member to the fallen
 * only through a refresh, which happens by itself for the controller's party and has to be called
 * by hand for a party made locally.
 */
#include "core/InvalidArgumentException.h"
#include "rules/CharacterClass.h"
#include "rules/Equipment.h"
#include "rules/Item.h"
#include "rules/PassiveEffect.h"
#include "support/BattleFixture.h"
#include "support/ScriptedGame.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <memory>
#include <vector>

namespace {

using namespace BattleEnums;

std::unique_ptr<PartyMember> newMember() {
    return CharacterClass::getCharacterClass(0)->createPartyMember();
}

// Reads base values, so worn equipment and effects do not blur the comparison. The enum value
// serves as the index, which needs MaxHealth to be 0 and Speed to be 6.
std::array<int, 7> baseAttributes(const Entity& entity) {
    std::array<int, 7> values{};
    for (int a = MaxHealth; a <= Speed; ++a) {
        values[a] = entity.getBaseAttribute(static_cast<Attribute>(a));
    }
    return values;
}

void killEntity(Entity& entity) {
    // Damage is divided by the root of defense, so the strength is far above any health used here:
    // against the class's Defense of 8 it still deals over 35000.
    Attack lethal(100000, true);
    entity.receiveAttack(lethal, nullptr);
}

class PartyTest : public ScriptedGame {};

TEST_F(PartyTest, MemberOfTheClassStartsAtLevelOneWithTheClassAttributes) {
    auto member = newMember();
    EXPECT_EQ(member->getLevel(), 1);
    EXPECT_EQ(member->getExperience(), 0);
    EXPECT_EQ(baseAttributes(*member), (std::array<int, 7>{10, 15, 5, 12, 8, 10, 10}));
    EXPECT_EQ(member->getHealth(), 10);
    EXPECT_EQ(member->getMana(), 15);
    EXPECT_TRUE(member->isPlayerControlled());
    EXPECT_EQ(member->getExperienceReward(), 0);
    EXPECT_EQ(member->getName(), "Entity");
    // The range runs past the slots on purpose: an index such as -1, which is no slot, must give
    // null just as an empty slot does.
    for (int slot = -1; slot <= 5; ++slot) {
        EXPECT_EQ(member->getEquipment(slot), nullptr) << slot;
    }
    const CharacterClass* adventurer = member->getCharacterClass();
    const float growth[] = {1.0f, 1.3f, 0.7f, 1.3f, 1.0f, 1.0f, 1.0f};
    for (int a = MaxHealth; a <= Speed; ++a) {
        EXPECT_FLOAT_EQ(adventurer->getAttributeGrowth(static_cast<Attribute>(a)), growth[a]);
    }
    // Compares pointers, so the random pick has to return the shared class object and not a new
    // one.
    EXPECT_EQ(CharacterClass::getRandomCharacterClass(), adventurer);
}

TEST_F(PartyTest, UnknownClassIsAnError) {
    try {
        CharacterClass::getCharacterClass(1);
        FAIL() << "no class 1";
    } catch (const InvalidArgumentException& error) {
        EXPECT_STREQ(error.what(), "No Character Class with id 1");
    }
}

// A level is left once experience exceeds 10 * level * level. So 10 stays at level 1 and 11
// reaches 2; 40 stays at 2 and 41 reaches 3. A single gain may pass several levels: 100 exceeds
// 10, 40 and 90 and ends at 4. A negative gain leaves the experience at 0.
TEST_F(PartyTest, LevelsFollowTenTimesLevelSquared) {
    struct Case {
        std::vector<int> gains;
        int experience;
        int level;
    };
    const Case cases[] = {
        {{10}, 10, 1}, {{11}, 11, 2}, {{40}, 40, 2},   {{41}, 41, 3},         {{100}, 100, 4},
        {{0}, 0, 1},   {{-5}, 0, 1},  {{6, 5}, 11, 2}, {{20, 20, 20}, 60, 3},
    };
    for (const Case& c : cases) {
        auto member = newMember();
        for (int gain : c.gains) {
            member->gainExperience(gain);
        }
        EXPECT_EQ(member->getExperience(), c.experience) << c.gains.front();
        EXPECT_EQ(member->getLevel(), c.level) << c.gains.front();
    }
}

TEST_F(PartyTest, ExperienceNearTheTopOfTheRangeStaysDefined) {
    auto member = newMember();
    member->gainExperience(std::numeric_limits<int>::max());
    // The second gain would overflow a signed int, so the total has to stop at the maximum.
    member->gainExperience(std::numeric_limits<int>::max());
    EXPECT_EQ(member->getExperience(), std::numeric_limits<int>::max());
    // 10 * 14654 * 14654 is 2147397160, just below the largest int, and the next threshold,
    // 2147690250, is above it. Thresholds must therefore be computed in a type wider than a 32-bit
    // int.
    EXPECT_EQ(member->getLevel(), 14655) << "the first level whose threshold is not below it";
}

TEST_F(PartyTest, LevelUpGainsAreNormalDrawsFromTheControllersEngine) {
    struct Case {
        unsigned seed;
        std::array<int, 7> gains;
    };
    // Worked out by hand from the polar method: seed 1386 draws -1.07 for
    // Strength, which leaves it unchanged.
    const Case cases[] = {
        {1, {0, 0, 0, 1, 1, 1, 0}},
        {12345, {1, 0, 1, 1, 0, 0, 0}},
        {20240601, {1, 1, 0, 1, 1, 2, 0}},
        {1386, {1, 0, 0, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        auto member = newMember();
        const std::array<int, 7> before = baseAttributes(*member);
        // Seeding directly before the call makes the gains depend on the seed alone. This is the
        // controller's engine, not the Random sequence used for items.
        controller().getRandomEngine().seed(c.seed);
        member->levelUp();
        std::array<int, 7> gains{};
        for (int a = 0; a < 7; ++a) {
            gains[a] = baseAttributes(*member)[a] - before[a];
        }
        EXPECT_EQ(gains, c.gains) << c.seed;
        EXPECT_EQ(member->getLevel(), 2);
        // Setting a maximum through setAttribute fills health or mana, but a level up must not:
        // with seed 12345 MaxHealth becomes 11 while health stays at 10.
        EXPECT_EQ(member->getHealth(), 10) << "health is not raised";
        EXPECT_EQ(member->getMana(), 15) << "mana is not raised";
    }
}

TEST_F(PartyTest, EquippingAddsTheBonusAndTakingOffRestoresTheAttributes) {
    auto member = newMember();
    // The test owns both pieces, so neither may still be worn when the test ends; the member's
    // collection would delete it a second time.
    std::unique_ptr<Equipment> blade(new Equipment(1, 0));
    std::unique_ptr<Equipment> axe(new Equipment(1, 0));
    blade->setAttributeBonus(Strength, 7);
    axe->setAttributeBonus(Strength, 2);

    EXPECT_EQ(member->equip(0, blade.get()), blade.get());
    EXPECT_EQ(member->getAttribute(Strength), 12);
    EXPECT_EQ(blade->getOwner(), member.get());
    EXPECT_EQ(member->getEquipment(0), blade.get());

    // Putting a piece into an occupied slot takes the old one off first, so Strength is 5 + 2 = 7
    // and not 14.
    member->equip(0, axe.get());
    EXPECT_EQ(member->getAttribute(Strength), 7);
    EXPECT_FALSE(blade->isEquipped());
    ASSERT_EQ(member->getPassiveEffects().size(), 1u);
    EXPECT_EQ(member->getPassiveEffects().begin()->second.get(), axe.get());

    member->equip(0, nullptr);
    EXPECT_EQ(member->getAttribute(Strength), 5);
    EXPECT_EQ(member->getEquipment(0), nullptr);
    EXPECT_FALSE(axe->isEquipped());
    EXPECT_TRUE(member->getPassiveEffects().empty());
}

TEST_F(PartyTest, APieceWornElsewhereIsTakenOffThereFirst) {
    auto first = newMember();
    auto second = newMember();
    auto* blade = new Equipment(1, 0);
    blade->setAttributeBonus(Strength, 7);
    first->equip(0, blade);
    // Moving within one member must remove the old effect entry too. Otherwise Strength would be 5
    // + 7 + 7 = 19, and the collection would own the piece twice.
    first->equip(1, blade);
    EXPECT_EQ(first->getEquipment(0), nullptr);
    EXPECT_EQ(first->getEquipment(1), blade);
    EXPECT_EQ(first->getAttribute(Strength), 12) << "the bonus counts once";

    // The piece knows its owner, which lets the second member take it off the first without the
    // caller's help.
    second->equip(0, blade);
    EXPECT_EQ(first->getEquipment(1), nullptr);
    EXPECT_TRUE(first->getPassiveEffects().empty());
    EXPECT_EQ(first->getAttribute(Strength), 5);
    EXPECT_EQ(second->getAttribute(Strength), 12);
    EXPECT_EQ(blade->getOwner(), second.get());
    // The second member's collection owns the piece and destroys it.
}

TEST_F(PartyTest, VictoryClearsOnlyEffectsThatDoNotOutlastABattle) {
    auto member = newMember();
    auto* blade = new Equipment(1, 0);
    member->equip(0, blade);
    member->addPassiveEffect(new PassiveEffect(member.get(), 3, false));
    member->addPassiveEffect(new PassiveEffect(member.get(), 3, true));
    member->clearBattleEffects();
    // The equipment and the effect marked to outlast battles remain. The equipment comes first
    // because of its lower priority.
    ASSERT_EQ(member->getPassiveEffects().size(), 2u);
    EXPECT_EQ(member->getPassiveEffects().begin()->second.get(), blade);
}

TEST_F(PartyTest, FormationHoldsTheFirstMembersAndKeepsTheFallen) {
    Party party;
    std::vector<PartyMember*> joined;
    for (int i = 0; i < 5; ++i) {
        joined.push_back(party.addMember(newMember()));
    }
    // The formation has four places, so the fifth member joins the party but not the formation.
    const std::vector<PartyMember*> firstFour(joined.begin(), joined.begin() + 4);
    EXPECT_EQ(party.getFormation(), firstFour);
    EXPECT_EQ(party.getMembers(), joined);

    killEntity(*joined[1]);
    // This party is not the controller's, so the death alone does not sort the members again.
    party.refresh();
    EXPECT_EQ(party.getFallen(), (std::vector<PartyMember*>{joined[1]}));
    EXPECT_EQ(party.getMembers(),
              (std::vector<PartyMember*>{joined[0], joined[2], joined[3], joined[4]}));
    EXPECT_EQ(party.getFormation(), firstFour) << "the fallen keep their place";
}

TEST_F(PartyTest, RefreshFillsAShortFormationFromTheLiving) {
    Party party;
    PartyMember* first = party.addMember(newMember());
    PartyMember* second = party.addMember(newMember());
    killEntity(*first);
    party.refresh();
    // The dead member still takes a place here, and the living one must not be entered twice by
    // the refresh.
    EXPECT_EQ(party.getFormation(), (std::vector<PartyMember*>{first, second}));
    EXPECT_EQ(party.getMembers(), (std::vector<PartyMember*>{second}));
}

TEST_F(PartyTest, InventoryCountsTheSameObjectOnce) {
    Party party;
    auto* blade = new Equipment(1, 0);
    auto* twin = new Equipment(1, 0);
    party.addItem(blade);
    // The second call raises the count of the existing entry. A second entry for the same pointer
    // would also put its single deletion at risk.
    party.addItem(blade);
    party.addItem(twin);
    ASSERT_EQ(party.getInventory().size(), 2u);
    EXPECT_EQ(party.getInventory()[0], (Party::InventoryEntry{2, blade}));
    EXPECT_EQ(party.getInventory()[1], (Party::InventoryEntry{1, twin}));
}

class PartyDeathTest : public BattleFixture {};

TEST_F(PartyDeathTest, DeathOfAMemberRefreshesTheControllersParty) {
    PartyMember* member = addMember();
    PartyMember* other = addMember();
    // No refresh is called here: the member's death itself must reach the controller's party.
    killEntity(*member);
    EXPECT_EQ(party->getMembers(), (std::vector<PartyMember*>{other}));
    EXPECT_EQ(party->getFallen(), (std::vector<PartyMember*>{member}));
}

TEST_F(PartyDeathTest, DeathOutsideTheControllersPartyChangesNothing) {
    // Dead without dying: only a refresh would move it to the fallen.
    PartyMember* inParty = addMember();
    // Setting the maximum to 0 also sets health to 0, without an attack and so without onDeath.
    // Any refresh would therefore move this member to the fallen and give itself away.
    inParty->setAttribute(MaxHealth, 0);

    auto stranger = newMember();
    killEntity(*stranger);
    EXPECT_EQ(party->getMembers(), (std::vector<PartyMember*>{inParty}));

    // Destroys the party, so inParty dangles from here on. The next death has to cope with a
    // controller that has no party.
    controller().setParty(nullptr);
    auto loner = newMember();
    killEntity(*loner);
    EXPECT_TRUE(loner->isDead()) << "no party to refresh, and no crash";
}

} // namespace
