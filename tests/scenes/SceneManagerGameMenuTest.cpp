/*
 * Drives the game menu over a paused level with simulated key presses, then checks the scene
 * stack, the menu nodes, the party's equipment and the drawn pixels. A test first adds the members
 * and pieces it needs, then calls openMenu(), then sends keys with tap() or taps(). Confirm leads
 * from the game menu to the member menu and on to a member's equipment list, where highlighting a
 * free piece puts it on at once. Confirm keeps that piece, while Cancel or Left brings back what
 * was worn before. Drawing is checked through frame(), by exact colours.
 */
#include "core/Localization.h"
#include "rules/Skill.h"
#include "scenes/GameMenuFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace BattleEnums;

// The fixture pictures: menu.png is 400 by 200 (centred at 120, 140),
// equipment-menu.png fills the window, equipment-selected.png is 314 by 104.
const sf::Color menuPicture(220, 200, 160);
// The four colours differ from one another, so a single pixel tells which picture or cursor was
// drawn there. They are compared exactly and must match what the fixture paints.
const sf::Color menuCursor(240, 180, 60);
const sf::Color screenPicture(210, 190, 150);
const sf::Color memberCursor(250, 220, 120);

const std::string knife = "Fang Knife";

// Expected texts come from the same lookup by key, so rewording a translation does not break the
// tests.
std::string text(const char* key) {
    return Localization::getInstance().get(key);
}

// Looks for one exact match and stops there; an empty area gives false. The area must lie inside
// the image, because sf::Image::getPixel does not check its coordinates.
bool contains(const sf::Image& image, sf::IntRect area, sf::Color colour) {
    for (int y = area.top; y < area.top + area.height; ++y) {
        for (int x = area.left; x < area.left + area.width; ++x) {
            if (image.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)) == colour) {
                return true;
            }
        }
    }
    return false;
}

// The counterpart of contains(): true as soon as one pixel is not the given colour. On a plain
// background this shows that something was drawn without knowing its shape or colour.
bool differs(const sf::Image& image, sf::IntRect area, sf::Color colour) {
    for (int y = area.top; y < area.top + area.height; ++y) {
        for (int x = area.left; x < area.left + area.width; ++x) {
            if (image.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)) != colour) {
                return true;
            }
        }
    }
    return false;
}

using GameMenu = GameMenuFixture;

TEST_F(GameMenu, LiesOverThePausedLevelWithTwoCentredEntries) {
    openMenu();
    controller().tick();
    controller().tick();
    EXPECT_EQ(log, (std::vector<std::string>{"draw level", "draw level"}))
        << "drawn under the menu, never updated";

    const MenuNode* entries = menu->getGameMenu();
    ASSERT_EQ(entries->getOptionCount(), 2u);
    EXPECT_EQ(entries->getLabel(0), text("menu.equipment"));
    EXPECT_EQ(entries->getLabel(1), text("menu.quit"));
    EXPECT_EQ(entries->getCharacterSize(), 50);
    EXPECT_EQ(entries->getLineHeight(), 79);

    // The picture covers x 120 to 519 and y 140 to 339, so these pixels lie just outside and just
    // inside two opposite corners. The cursor of the first entry covers the top left corner, hence
    // its colour there.
    const sf::Image image = frame();
    EXPECT_EQ(image.getPixel(119, 139), sf::Color::Black);
    EXPECT_EQ(image.getPixel(120, 140), menuCursor);
    EXPECT_EQ(image.getPixel(519, 339), menuPicture);
    EXPECT_EQ(image.getPixel(520, 340), sf::Color::Black);
}

TEST_F(GameMenu, CancelClosesTheGameMenuButOnlyHidesTheEquipmentScreen) {
    openMenu();
    taps({confirm});
    ASSERT_NE(menu->getEquipmentScreen(), nullptr);
    EXPECT_TRUE(menu->getEquipmentScreen()->isVisible());

    // The first Cancel hides the screen but keeps its node and the scene; only the second, sent
    // from the game menu itself, pops the scene.
    tap(cancel);
    EXPECT_FALSE(menu->getEquipmentScreen()->isVisible());
    EXPECT_FALSE(menu->isFinished());
    EXPECT_EQ(controller().getSceneCount(), 2);

    tap(cancel);
    EXPECT_EQ(controller().getSceneCount(), 1) << "popped, the level is active again";
    EXPECT_EQ(controller().getActiveScene(), level);
}

TEST_F(GameMenu, SideKeysDoNothingOnTheGameMenu) {
    openMenu();
    // Only Down may move the selection, from 0 to 1. Up then returns to the equipment entry, so
    // that Confirm opens the screen.
    taps({left, right, down});
    EXPECT_EQ(menu->getEquipmentScreen(), nullptr);
    EXPECT_EQ(menu->getGameMenu()->getSelected(), 1u);
    taps({up, confirm});
    EXPECT_NE(menu->getEquipmentScreen(), nullptr);
}

TEST_F(GameMenu, ScreenShowsEachMembersSevenValuesInItsRow) {
    addMember();
    PartyMember* second = addMember();
    second->setAttribute(Magic, 42);
    openMenu();
    tap(confirm);

    // Indexed by the attribute enum from MaxHealth to Speed, so a new or moved attribute needs the
    // same change here. Strength is 5 and Defense 8, the base values that later tests add to.
    const int classValues[] = {10, 15, 5, 12, 8, 10, 10};
    for (int attribute = MaxHealth; attribute <= Speed; ++attribute) {
        const TextNode* first = menu->getStatText(0, attribute);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->getString(), std::to_string(classValues[attribute]));
        EXPECT_EQ(first->getColor(), sf::Color::Black);
    }
    EXPECT_EQ(menu->getStatText(1, Magic)->getString(), "42");
    // Mapping the node's origin through its global transform gives its place in the window,
    // including the offsets of its parent nodes.
    EXPECT_EQ(menu->getStatText(1, Strength)->getGlobalTransform().transformPoint(0.f, 0.f),
              sf::Vector2f(110.f, 144.f));
    EXPECT_EQ(menu->getStatText(0, MagicDefense)->getGlobalTransform().transformPoint(0.f, 0.f),
              sf::Vector2f(190.f, 75.f));
    EXPECT_EQ(menu->getStatText(2, Magic), nullptr);
}

// Only three rows have stat texts and a cursor, yet the selection may go past them: three Downs
// select index 3, and Confirm edits that member.
TEST_F(GameMenu, FourMembersShowThreeRowsAndTheFourthCanStillBeEdited) {
    for (int i = 0; i < 4; ++i) {
        addMember();
    }
    openMenu();
    tap(confirm);
    const MenuNode* members = menu->getMemberMenu();
    ASSERT_EQ(members->getOptionCount(), 4u);
    EXPECT_EQ(members->getVisibleRows(), 3);
    EXPECT_NE(menu->getStatText(2, Speed), nullptr);
    EXPECT_EQ(menu->getStatText(3, Speed), nullptr);
    EXPECT_TRUE(contains(frame(), {0, 0, 320, 320}, memberCursor));

    taps({down, down, down});
    // Searches the whole window, so a cursor drawn in the wrong row would be found too.
    EXPECT_FALSE(contains(frame(), {0, 0, 640, 480}, memberCursor)) << "no cursor on the fourth";
    tap(confirm);
    EXPECT_EQ(menu->getEditedMember(), party->getMembers()[3]);
}

// No piece exists here, so this also shows that the list opens when there is nothing to put in it.
TEST_F(GameMenu, RightOpensAMembersListAndLeftDoesNothingOnTheMemberMenu) {
    addMember();
    PartyMember* second = addMember();
    openMenu();
    taps({confirm, down, left});
    EXPECT_EQ(menu->getEquipmentList(), nullptr);
    EXPECT_TRUE(menu->getMemberMenu()->isVisible());
    tap(right);
    ASSERT_NE(menu->getEquipmentList(), nullptr);
    EXPECT_EQ(menu->getEditedMember(), second);
}

// The name becomes part of the test's name, so it must be unique and hold only characters
// GoogleTest accepts there.
struct TryOnCase {
    const char* name;
    bool wearsAPiece;
    sf::Keyboard::Key closingKey;
};

class GameMenuTryOn : public GameMenuFixture, public ::testing::WithParamInterface<TryOnCase> {};

TEST_P(GameMenuTryOn, FirstFreePieceIsWornAtOnceAndClosingGivesBackThePreviousOne) {
    PartyMember* member = addMember();
    Equipment* free = addPiece(3);
    Equipment* previous = nullptr;
    if (GetParam().wearsAPiece) {
        // The worn piece gives Strength 5 + 1 = 6. Trying on the other one must show 5 + 3 = 8,
        // not 9, because it replaces the worn piece instead of adding to it.
        previous = member->equip(0, addPiece(1));
    }
    openMenu();
    taps({confirm, confirm});
    EXPECT_EQ(member->getEquipment(0), free);
    EXPECT_EQ(member->getAttribute(Strength), 8);
    EXPECT_EQ(menu->getDescriptionText()->getString(), text("item.1.desc"));

    tap(GetParam().closingKey);
    EXPECT_EQ(member->getEquipment(0), previous);
    EXPECT_FALSE(free->isEquipped());
    EXPECT_EQ(menu->getEquipmentList(), nullptr);
    EXPECT_FALSE(menu->getDescriptionText()->isVisible());
    // Back to 5 + 1 = 6 with the earlier piece, or to the bare 5 when the slot was empty and
    // previous is null.
    EXPECT_EQ(menu->getStatText(0, Strength)->getString(), std::to_string(previous ? 6 : 5));
    EXPECT_EQ(menu->getStatText(0, Strength)->getColor(), sf::Color::Black);
    EXPECT_TRUE(menu->getMemberMenu()->isVisible()) << "back on the member menu";
}

INSTANTIATE_TEST_SUITE_P(Cases, GameMenuTryOn,
                         ::testing::Values(TryOnCase{"CancelWithoutPiece", false,
                                                     sf::Keyboard::Delete},
                                           TryOnCase{"CancelWithPiece", true, sf::Keyboard::Delete},
                                           TryOnCase{"LeftWithPiece", true, sf::Keyboard::Left}),
                         [](const auto& info) { return std::string(info.param.name); });

// The values at opening are Strength 5 + 4 = 9 and Defense 8 + 1 = 9. The second piece gives 12
// and 9, so green and black; the third gives 6 and 11, so red and green. Colours compare with the
// opening values, not with the piece tried on just before.
TEST_F(GameMenu, TriedOnValuesAreGreenOrRedAgainstTheValuesAtOpening) {
    PartyMember* member = addMember();
    addMember();
    member->equip(0, addPiece(4, 1));
    addPiece(7, 1);
    addPiece(1, 3);
    openMenu();
    taps({confirm, confirm});
    // Fetches the text again on each call, so the test does not depend on a node surviving a key
    // press.
    const auto value = [this](int row, int attribute) { return menu->getStatText(row, attribute); };
    EXPECT_EQ(value(0, Strength)->getString(), "9") << "the worn piece is not tried on again";
    EXPECT_EQ(value(0, Strength)->getColor(), sf::Color::Black);

    tap(down);
    EXPECT_EQ(value(0, Strength)->getString(), "12");
    EXPECT_EQ(value(0, Strength)->getColor(), sf::Color::Green);
    EXPECT_EQ(value(0, Defense)->getString(), "9");
    EXPECT_EQ(value(0, Defense)->getColor(), sf::Color::Black);

    tap(down);
    EXPECT_EQ(value(0, Strength)->getString(), "6");
    EXPECT_EQ(value(0, Strength)->getColor(), sf::Color::Red);
    EXPECT_EQ(value(0, Defense)->getString(), "11");
    EXPECT_EQ(value(0, Defense)->getColor(), sf::Color::Green);
    for (int attribute = MaxHealth; attribute <= Speed; ++attribute) {
        EXPECT_EQ(value(1, attribute)->getColor(), sf::Color::Black) << "other members stay black";
    }

    tap(confirm);
    EXPECT_EQ(value(0, Strength)->getString(), "6");
    EXPECT_EQ(value(0, Strength)->getColor(), sf::Color::Black) << "kept: nothing to compare";
}

TEST_F(GameMenu, PieceWornByAnotherMemberIsGreyAndChangesNothing) {
    PartyMember* edited = addMember();
    PartyMember* other = addMember();
    Equipment* free = addPiece(2);
    // Created after the free piece, so it takes the second row; its two skills are what the skill
    // list must show later.
    Equipment* taken = other->equip(0, addPiece(6, 0, 2));
    openMenu();
    taps({confirm, confirm});
    const MenuNodeItems<Equipment>* list = menu->getEquipmentList();
    ASSERT_EQ(list->getOptionCount(), 2u);
    EXPECT_EQ(list->getLabel(1), knife);
    EXPECT_TRUE(list->isOptionEnabled(0));
    EXPECT_FALSE(list->isOptionEnabled(1));

    // Down highlights the grey row, which updates the skills and the description but leaves the
    // equipment alone. Confirm is then refused.
    taps({down, confirm});
    EXPECT_EQ(edited->getEquipment(0), free) << "still the piece tried on before";
    EXPECT_EQ(other->getEquipment(0), taken);
    EXPECT_EQ(taken->getOwner(), other);
    EXPECT_EQ(menu->getEquipmentList(), list) << "Confirm on a grey piece keeps the list open";
    ASSERT_NE(menu->getSkillList(), nullptr);
    EXPECT_EQ(menu->getSkillList()->getOptionCount(), 2u) << "its skills are still shown";
    EXPECT_EQ(menu->getDescriptionText()->getString(), text("item.1.desc"));
}

// The only piece is the one already worn, so opening the list highlights nothing: there is no
// description, and no skill list for Right to enter.
TEST_F(GameMenu, RightBeforeAnyHighlightDoesNothing) {
    PartyMember* member = addMember();
    Equipment* worn = member->equip(0, addPiece(2, 0, 1));
    openMenu();
    taps({confirm, confirm, right});
    EXPECT_EQ(menu->getSkillList(), nullptr);
    EXPECT_FALSE(menu->areSkillsFocused());
    EXPECT_EQ(menu->getDescriptionText()->getString(), "");

    taps({confirm, cancel});
    EXPECT_EQ(member->getEquipment(0), worn);
    EXPECT_EQ(menu->getEquipmentList(), nullptr);
}

TEST_F(GameMenu, SkillListDescribesSkillsAndGivesBackThePiecesDescription) {
    addMember();
    Equipment* piece = addPiece(2, 0, 2);
    // Keyed by level starting at 1, not by position: level 1 is row 0 of the skill list.
    const auto& skills = piece->getSkillsByLevel();
    ASSERT_EQ(skills.size(), 2u);
    const std::string firstSkill = skills.at(1)->getDescription();
    const std::string secondSkill = skills.at(2)->getDescription();
    openMenu();
    taps({confirm, confirm});
    const MenuNodeItems<Skill>* list = menu->getSkillList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getItem(0), skills.at(1).get());
    // A disabled skill can still be selected and described, as the next steps show.
    EXPECT_FALSE(list->isOptionEnabled(0));

    tap(right);
    EXPECT_TRUE(menu->areSkillsFocused());
    EXPECT_EQ(menu->getDescriptionText()->getString(), firstSkill);
    tap(down);
    EXPECT_EQ(menu->getDescriptionText()->getString(), secondSkill);
    taps({confirm, right});
    EXPECT_TRUE(menu->areSkillsFocused()) << "Confirm and Right do nothing in the skill list";
    EXPECT_NE(menu->getEquipmentList(), nullptr);

    tap(left);
    EXPECT_FALSE(menu->areSkillsFocused());
    EXPECT_TRUE(menu->getSkillList()->isVisible());
    EXPECT_EQ(menu->getDescriptionText()->getString(), text("item.1.desc"));

    taps({right, cancel});
    EXPECT_FALSE(menu->areSkillsFocused());
    EXPECT_EQ(menu->getDescriptionText()->getString(), text("item.1.desc"));
    EXPECT_NE(menu->getEquipmentList(), nullptr) << "Cancel left the skills only";
}

TEST_F(GameMenu, CancelWithAnotherKeyOnAScreenDoesNotCloseTheScene) {
    PartyMember* member = addMember();
    addPiece(1);
    Equipment* second = addPiece(2);
    openMenu();
    taps({confirm, confirm});
    // Both keys go down before the same tick, which taps() would not do, as it sends them one
    // after another. Down takes effect and Cancel is ignored, so the second piece is on and the
    // list stays open.
    keys.press(down);
    keys.press(cancel);
    controller().tick();
    keys.releaseAll();
    controller().tick();
    EXPECT_FALSE(menu->isFinished());
    EXPECT_EQ(controller().getSceneCount(), 2);
    EXPECT_EQ(member->getEquipment(0), second) << "still trying it on";
    EXPECT_NE(menu->getEquipmentList(), nullptr);
}

TEST_F(GameMenu, EachListStartsWithoutAnEarlierPiecesDescription) {
    addMember();
    PartyMember* second = addMember();
    Equipment* knifePiece = addPiece(1);
    openMenu();
    // Opens the screen, opens the first member's list with the piece tried on, and keeps it. For
    // the second member that only piece is then taken, so the description must be visible but
    // empty.
    taps({confirm, confirm, confirm});
    ASSERT_EQ(party->getMembers()[0]->getEquipment(0), knifePiece);
    taps({down, confirm});
    EXPECT_EQ(menu->getEditedMember(), second);
    EXPECT_TRUE(menu->getDescriptionText()->isVisible());
    EXPECT_EQ(menu->getDescriptionText()->getString(), "") << "nothing is highlighted yet";
}

TEST_F(GameMenu, OpeningTheScreenWritesEquipmentEachTime) {
    addMember();
    openMenu();
    // Capturing starts after openMenu(), so only output from the taps counts: three openings give
    // three lines, and the two Cancels add none.
    testing::internal::CaptureStdout();
    taps({confirm, cancel, confirm, cancel, confirm});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Equipment\nEquipment\nEquipment\n");
}

TEST_F(GameMenu, ReopeningTheScreenKeepsTheTreeTheSameSize) {
    addMember();
    addMember();
    addPiece(3, 0, 1);
    openMenu();
    // One full round comes first, so that nodes created on first use are already in the count that
    // later rounds are compared with.
    taps({confirm, confirm, cancel, cancel});
    Node* gui = menu->getEquipmentScreen()->getParent();
    const std::size_t guiNodes = gui->getChildCount();
    // Keeps the line written at each of the 40 openings out of the test log.
    testing::internal::CaptureStdout();
    for (int i = 0; i < 40; ++i) {
        taps({confirm, cancel});
    }
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(gui->getChildCount(), guiNodes);

    taps({confirm, confirm});
    EXPECT_EQ(gui->getChildCount(), guiNodes);
    const sf::Image image = frame();
    EXPECT_EQ(image.getPixel(2, 470), screenPicture);
    // The strip would be plain screenPicture if the description were missing or drawn beneath the
    // screen, so one differing pixel is enough.
    EXPECT_TRUE(differs(image, {5, 356, 400, 20}, screenPicture))
        << "the description line is drawn over the new screen";
}

} // namespace
