/*
 * Checks that each item, and each skill it taught, is released once when its party goes away. The
 * pieces count their own destruction by name, so a leak shows up as a missing entry and a double
 * delete as a count above one. Handing the controller a new party, or none, is what destroys the
 * old one and starts the release.
 */
#include "core/Random.h"
#include "rules/CharacterClass.h"
#include "rules/Equipment.h"
#include "rules/ItemFactory.h"
#include "rules/Party.h"
#include "rules/PartyMember.h"
#include "rules/Skill.h"
#include "support/BattleFixture.h"
#include "support/CountedEquipment.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace BattleEnums;

class OwnershipTest : public BattleFixture {
protected:
    // The party owns the piece from here on, even while a member wears it.
    CountedEquipment* piece(int name) {
        auto* created = new CountedEquipment(name, destroyed);
        party->addItem(created);
        return created;
    }

    // The pieces write here when destroyed, so they must be gone before the fixture object is.
    std::map<int, int> destroyed;
};

TEST_F(OwnershipTest, DestroyingThePartyReleasesEveryItemExactlyOnce) {
    PartyMember* alive = addMember();
    PartyMember* fallen = addMember();
    PartyMember* spare = addMember();

    CountedEquipment* worn = piece(1);
    CountedEquipment* wornByTheFallen = piece(2);
    CountedEquipment* takenOff = piece(3);
    CountedEquipment* twice = piece(4);
    // Adding the same piece again raises its count to 2 at index 3, but it must still be deleted
    // once.
    party->addItem(twice);
    CountedEquipment* passedOn = piece(5);
    piece(6);
    // Not a counted piece, so it has no entry in the expected map.
    party->addItem(ItemFactory::getInstance()->createEquipment(0));

    alive->equip(0, worn);
    fallen->equip(0, wornByTheFallen);
    spare->equip(0, takenOff);
    spare->equip(0, nullptr);
    spare->equip(1, twice);
    spare->equip(2, passedOn);
    // Moves piece 5 straight from one member to another without taking it off first.
    alive->equip(2, passedOn);
    fallen->equip(1, takenOff);
    fallen->equip(1, nullptr);

    Attack lethal(1000, true);
    fallen->receiveAttack(lethal, nullptr);
    ASSERT_EQ(party->getFallen(), (std::vector<PartyMember*>{fallen}));
    EXPECT_TRUE(wornByTheFallen->isEquipped()) << "the fallen keep what they wear";
    ASSERT_EQ(party->getInventory()[3].first, 2);

    EXPECT_TRUE(destroyed.empty());
    // Pointers to the party, its members and its pieces dangle after this call; only the counts
    // may be read.
    controller().setParty(nullptr);
    EXPECT_EQ(destroyed, (std::map<int, int>{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}));
}

TEST_F(OwnershipTest, ReplacingThePartyDestroysTheOldOne) {
    // One piece is worn and the other only lies in the inventory, so both places are covered.
    addMember()->equip(0, piece(1));
    piece(2);
    controller().setParty(new Party());
    EXPECT_EQ(destroyed, (std::map<int, int>{{1, 1}, {2, 1}}));
}

TEST_F(OwnershipTest, TaughtSkillsOutliveThePieceThatTaughtThem) {
    PartyMember* member = addMember();
    Random::seed(7);
    auto* blade = dynamic_cast<Equipment*>(ItemFactory::getInstance()->createEquipment(0));
    ASSERT_NE(blade, nullptr);
    party->addItem(blade);
    member->equip(0, blade);
    member->gainExperience(5);
    ASSERT_EQ(member->getSkills().size(), 1u);
    // A copy of the shared_ptr, not a reference, so the skill survives the member's list.
    const std::shared_ptr<Skill> taught = member->getSkills().front();
    EXPECT_EQ(taught, blade->getSkillsByLevel().at(1)) << "one skill, shared";

    member->equip(0, nullptr);
    party->addItem(new Equipment(1, 0));
    controller().setParty(nullptr);
    // A count of 1 proves that both the member and the piece have let go of the skill.
    EXPECT_EQ(taught.use_count(), 1) << "only this test holds it now";
}

} // namespace
