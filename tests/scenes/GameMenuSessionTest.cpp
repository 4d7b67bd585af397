/*
 * Plays visits to the game menu by key presses and then checks the party and the scene stack. The
 * tests open the menu over a level, send it keys through the fixture and read equipment,
 * attributes and the number of scenes afterwards. A second fixture adds pieces that record their
 * own destruction, so a long random run of keys can show that no piece is worn twice, lost or
 * deleted twice.
 */
#include "core/Random.h"
#include "rules/Skill.h"
#include "scenes/GameMenuFixture.h"
#include "scenes/SceneManagerMainMenu.h"
#include "support/CountedEquipment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace BattleEnums;

using GameMenuSession = GameMenuFixture;

TEST_F(GameMenuSession, PieceChosenForTheSecondMemberStaysOnAfterTheMenuCloses) {
    PartyMember* first = addMember();
    PartyMember* second = addMember();
    Equipment* worn = first->equip(0, addPiece(2));
    Equipment* knife = addPiece(4, 3, 1);
    openMenu();
    testing::internal::CaptureStdout();
    taps({confirm, down, confirm, down, confirm, cancel, cancel});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Equipment\n");

    EXPECT_EQ(controller().getSceneCount(), 1);
    EXPECT_EQ(controller().getActiveScene(), level);
    EXPECT_EQ(second->getEquipment(0), knife);
    // Both members fit a base Strength of 5: 5 + 4 = 9 with the knife here, and 5 + 2 = 7 with the
    // piece the first member keeps.
    EXPECT_EQ(second->getAttribute(Strength), 9);
    EXPECT_EQ(second->getAttribute(Defense), 11);
    EXPECT_EQ(second->getAttribute(Speed), 10);
    EXPECT_EQ(first->getEquipment(0), worn);
    EXPECT_EQ(first->getAttribute(Strength), 7);

    // What a won battle grants: the piece teaches its first skill.
    second->gainExperience(20);
    const auto& learned = second->getSkills();
    EXPECT_NE(std::find(learned.begin(), learned.end(), knife->getSkillsByLevel().at(1)),
              learned.end());
}

TEST_F(GameMenuSession, QuitUnwindsToTheMainMenu) {
    auto* mainMenu = pushScene<SceneManagerMainMenu>(&target, 640, 480);
    addMember();
    openMenu();
    ASSERT_EQ(controller().getSceneCount(), 3);
    taps({down, confirm});
    EXPECT_EQ(controller().getSceneCount(), 1);
    EXPECT_EQ(controller().getActiveScene(), mainMenu);
    EXPECT_NE(std::find(log.begin(), log.end(), "delete level"), log.end());
}

class GameMenuOwnership : public GameMenuFixture {
protected:
    // The party takes the piece over; the pointers kept in pieces are good only as long as that
    // party lives. The name doubles as the key under which the piece's destruction is counted.
    Equipment* addCountedPiece(int name) {
        auto* piece = new CountedEquipment(name, destroyed);
        fit(*piece, name, 0, name % 3);
        party->addItem(piece);
        pieces.push_back(piece);
        return piece;
    }

    // A worn piece sits in its wearer's slot and collection and nowhere else;
    // an unworn one is in nobody's.
    void expectEveryPieceOwnedOnce() {
        // Worn pieces stay listed in the inventory, so its size does not change. An ASSERT here
        // leaves just this helper, which is why the caller's loop asks HasFatalFailure.
        ASSERT_EQ(party->getInventory().size(), pieces.size());
        for (Equipment* piece : pieces) {
            int slots = 0;
            int collections = 0;
            for (PartyMember* member : party->getMembers()) {
                for (int slot = 0; slot < PartyMember::slotCount; ++slot) {
                    slots += member->getEquipment(slot) == piece ? 1 : 0;
                }
                for (const auto& effect : member->getPassiveEffects()) {
                    collections += effect.second.get() == piece ? 1 : 0;
                }
            }
            const int expected = piece->isEquipped() ? 1 : 0;
            ASSERT_EQ(slots, expected);
            ASSERT_EQ(collections, expected);
            if (piece->isEquipped()) {
                ASSERT_EQ(static_cast<PartyMember*>(piece->getOwner())->getEquipment(0), piece);
            }
        }
    }

    std::map<int, int> destroyed;
    std::vector<Equipment*> pieces;
};

TEST_F(GameMenuOwnership, AnyOrderOfKeysKeepsEveryPieceOwnedOnce) {
    PartyMember* first = addMember();
    addMember();
    PartyMember* third = addMember();
    for (int name = 1; name <= 4; ++name) {
        addCountedPiece(name);
    }
    first->equip(0, pieces[0]);
    third->equip(0, pieces[2]);
    openMenu();

    // down and confirm stand here twice, so each comes up in 2 of 8 draws and the other keys in 1
    // of 8.
    const sf::Keyboard::Key alphabet[] = {up, down, left, right, confirm, cancel, down, confirm};
    Random::seed(20261215);
    testing::internal::CaptureStdout();
    for (int step = 0; step < 300 && !HasFatalFailure(); ++step) {
        // Keys may close the menu; with the level alone on the stack it is opened again, so the
        // remaining steps still reach it.
        if (controller().getSceneCount() == 1) {
            menu = pushScene<SceneManagerGameMenu>(&target, 640, 480);
        }
        tap(alphabet[Random::next() % 8]);
        expectEveryPieceOwnedOnce();
    }
    testing::internal::GetCapturedStdout();

    // The party has to go inside the test: destroyed belongs to the derived fixture and dies
    // before the base fixture's members do. Comparing whole maps catches a piece deleted twice as
    // well as one not deleted at all.
    controller().setParty(nullptr);
    EXPECT_EQ(destroyed, (std::map<int, int>{{1, 1}, {2, 1}, {3, 1}, {4, 1}}));
}

} // namespace
