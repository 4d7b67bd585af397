/*
 * Checks a menu whose options each point at an object: moving hands the newly selected object to a
 * highlight callback, confirming runs the option's own callback, and the right key can hand the
 * object to a callback of its own. The fixture gives these callbacks one shared log, and scripted
 * key passes from MenuScript produce its entries, so the order of events is compared as a list of
 * strings. Moves write to that log too, which is why several tests clear it between reaching an
 * option and trying a key on it.
 */
#include "core/InvalidFunctionException.h"
#include "scenegraph/MenuNodeItems.h"
#include "scenegraph/MenuScript.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

// The game's item menus list skills and equipment, which they only point at:
// the template must build for types it knows by name alone.
class Skill;
class Equipment;
// Explicit instantiation compiles the template's member functions even when nothing calls them, so
// a member that needed the full definition of the item type would break the build here.
template class MenuNodeItems<Skill>;
template class MenuNodeItems<Equipment>;

namespace {

using Log = std::vector<std::string>;

struct Thing {
    std::string name;
};

class ItemMenu : public MenuScript {
protected:
    // The highlight callback writes to log, which is declared before menu and therefore exists
    // before it and outlives it.
    ItemMenu() : menu(150, [this](Thing* thing) { log.push_back("highlight " + thing->name); }) {}

    void addThings(int count, bool enabled = true) {
        for (int i = 0; i < count; ++i) {
            // The number comes from the things made so far, not from the loop, so names go on
            // across calls: after three things the next is t3, even if the menu was cleared in
            // between.
            things.push_back(Thing{"t" + std::to_string(things.size())});
            Thing* thing = &things.back();
            menu.addItemOption(
                thing->name, [this, thing] { log.push_back("confirm " + thing->name); }, thing,
                enabled);
        }
    }

    Log log;
    // Stable addresses: the menu points at its objects.
    std::deque<Thing> things;
    MenuNodeItems<Thing> menu;
};

TEST_F(ItemMenu, PlainOptionsAreRefusedAndNothingIsAdded) {
    addThings(1);
    const std::function<void()> refused[] = {
        [this] {
            menu.AddOption(
                "plain", [] {}, true);
        },
        [this] { menu.AddDisabledOption("plain"); },
    };
    const std::string messages[] = {"MenuNodeItems::AddOption only with item available!",
                                    "MenuNodeItems::AddDisabledOption not available!"};
    for (int i = 0; i < 2; ++i) {
        // ADD_FAILURE is reached when the call returns normally. After the exception the counts
        // must still show the one option added at the start.
        try {
            refused[i]();
            ADD_FAILURE() << "no error for " << messages[i];
        } catch (const InvalidFunctionException& error) {
            EXPECT_EQ(std::string(error.what()), messages[i]);
        }
        EXPECT_EQ(menu.getOptionCount(), 1u);
        EXPECT_EQ(menu.getVisibleRows(), 1);
    }
}

// From t0 the first two presses reach t1 and t2 and the third has nowhere to go. Going back works
// the same way, so three presses give two entries in either direction.
TEST_F(ItemMenu, OnlyRealMovesAreHighlighted) {
    addThings(3);
    run(menu, "D D D");
    EXPECT_EQ(log, (Log{"highlight t1", "highlight t2"}));
    log.clear();
    run(menu, "U U U");
    EXPECT_EQ(log, (Log{"highlight t1", "highlight t0"}));
}

// With no option there is no object to hand over, so even a set right callback must stay silent.
TEST_F(ItemMenu, EmptyMenuIgnoresUpDownAndRight) {
    menu.setRightActivates(true);
    menu.setItemRightCallback([this](Thing*) { log.push_back("right"); });
    run(menu, "U D R C");
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(menu.getSelected(), 0u);
}

TEST_F(ItemMenu, ConfirmRunsTheOptionsOwnCallbackWhenEnabled) {
    addThings(1);
    addThings(1, false);
    run(menu, "C D C");
    EXPECT_EQ(log, (Log{"confirm t0", "highlight t1"}));
}

TEST_F(ItemMenu, ClearStartsAgainWithTheNewObjects) {
    addThings(3);
    run(menu, "D D");
    log.clear();
    menu.clear();
    EXPECT_TRUE(log.empty()) << "clearing highlights nothing";
    EXPECT_EQ(menu.getOptionCount(), 0u);

    addThings(2);
    EXPECT_EQ(menu.getSelected(), 0u);
    // The new objects are t3 and t4, as the fixture keeps the first three, so index 0 must now
    // lead to things[3] and no longer to things[0].
    EXPECT_EQ(menu.getItem(0), &things[3]);
    EXPECT_EQ(menu.getItem(1), &things[4]);
    run(menu, "D C");
    EXPECT_EQ(log, (Log{"highlight t4", "confirm t4"}));
}

struct RightCase {
    const char* name;
    bool rightActivates;
    bool itemRightCallback;
    bool secondEnabled;
    Log log;
};

std::ostream& operator<<(std::ostream& out, const RightCase& rightCase) {
    return out << rightCase.name;
}

class ItemMenuRight : public ItemMenu, public ::testing::WithParamInterface<RightCase> {};

// The first pass selects t1, so a callback handed the first object by mistake would log "right
// t0". Its highlight entry is cleared before the right key is tried.
TEST_P(ItemMenuRight, RightHandsOverTheSelectedObjectOrConfirms) {
    const RightCase& rightCase = GetParam();
    addThings(1);
    addThings(1, rightCase.secondEnabled);
    menu.setRightActivates(rightCase.rightActivates);
    if (rightCase.itemRightCallback) {
        menu.setItemRightCallback([this](Thing* thing) { log.push_back("right " + thing->name); });
    }
    // The plain right callback belongs to plain menus only.
    menu.setRightCallback([this] { log.push_back("plain right"); });
    run(menu, "D");
    log.clear();
    run(menu, "R");
    EXPECT_EQ(log, rightCase.log);
}

// The item callback ignores whether the option is enabled, whereas the fallback to confirming
// respects it. "plain right" appears in no expected log.
const RightCase rightCases[] = {
    {"ItemCallbackGetsTheSelectedObject", true, true, true, {"right t1"}},
    {"ItemCallbackAlsoOnADisabledOption", true, true, false, {"right t1"}},
    {"WithoutItemCallbackRightConfirms", true, false, true, {"confirm t1"}},
    {"WithoutItemCallbackDisabledStaysQuiet", true, false, false, {}},
    {"NothingUnlessRightActivates", false, true, true, {}},
};

INSTANTIATE_TEST_SUITE_P(Variants, ItemMenuRight, ::testing::ValuesIn(rightCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A null object is passed on to the highlight callback as it is. The empty functions are never
// called because both options are disabled, so C adds nothing after the one entry for the move.
TEST_F(ItemMenu, ForwardDeclaredItemsWork) {
    MenuNodeItems<Skill> skills(
        150, [this](Skill* skill) { log.push_back(skill == nullptr ? "no skill" : "skill"); });
    skills.addItemOption("fire", std::function<void()>(), nullptr, false);
    skills.addItemOption("ice", std::function<void()>(), nullptr, false);
    run(skills, "D C");
    EXPECT_EQ(log, (Log{"no skill"}));
}

} // namespace
