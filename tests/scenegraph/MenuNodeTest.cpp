/*
 * Checks how a menu turns key passes into moves, callbacks and closing, and how it keeps its
 * options, sub-menus and layout. The key rules are a table: a case describes a menu in letters,
 * the fixture builds it, and a script is run before the selection, log and visibility are
 * compared. Sub-menus are tested with menus that log their own deletion, so one list shows both
 * what ran and when a menu was destroyed. The tests at the end use no keys and cover default
 * values, limits and the moment at which the layout is worked out.
 */
#include "scenegraph/MenuNode.h"
#include "scenegraph/MenuScript.h"

#include <gtest/gtest.h>

#include <ostream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// A menu that notes its own deletion.
class WatchedMenu : public MenuNode {
public:
    // In the initialiser log(log) the inner name is the parameter, so the member refers to the
    // caller's log.
    WatchedMenu(Log& log, std::string name) : MenuNode(100), log(log), name(std::move(name)) {}
    ~WatchedMenu() override { log.push_back("delete " + name); }

private:
    // A reference, because the destructor still writes to it: the log has to outlive the menu.
    Log& log;
    std::string name;
};

// Options are written one letter each: 'e' enabled, 'd' added with
// AddDisabledOption, 'x' added by AddOption with a callback but disabled.
// Settings: 'c' cancelable, 'l' leftCancels, 'r' rightActivates, 'b' a right
// callback, 'n' no cancel callback, 'w' a refused callback (logs "refused N").
struct KeyCase {
    // The name to script fields set a case up; selected, log and visible are what must hold once
    // the whole script has run.
    const char* name;
    const char* options;
    const char* settings;
    const char* script;
    unsigned int selected;
    Log log;
    bool visible;
};

std::ostream& operator<<(std::ostream& out, const KeyCase& keyCase) {
    return out << keyCase.name;
}

class MenuKeys : public MenuScript, public ::testing::WithParamInterface<KeyCase> {
protected:
    void build(MenuNode& menu, const KeyCase& keyCase) {
        const std::string options = keyCase.options;
        for (std::size_t i = 0; i < options.size(); ++i) {
            const std::string label = "option " + std::to_string(i);
            // The index is captured by value, so an option logs its own position even though the
            // loop has long ended when it runs.
            const auto record = [this, i] { log.push_back(std::to_string(i)); };
            if (options[i] == 'd') {
                menu.AddDisabledOption(label);
            } else {
                // An 'x' option gets the same callback as an 'e' one. If a disabled option ran by
                // mistake, its number would appear in the log.
                menu.AddOption(label, record, options[i] == 'e');
            }
        }
        const std::string settings = keyCase.settings;
        // The letters may stand in any order, and a missing one switches its setting off
        // explicitly through the setters below.
        const auto has = [&settings](char flag) {
            return settings.find(flag) != std::string::npos;
        };
        menu.setCancelable(has('c'));
        menu.setLeftCancels(has('l'));
        menu.setRightActivates(has('r'));
        if (has('b')) {
            menu.setRightCallback([this] { log.push_back("right"); });
        }
        // The cancel callback is set even for menus that are not cancelable, so a cancel that
        // should have been ignored would leave "cancel" in the log.
        if (!has('n')) {
            menu.setCancelCallback([this] { log.push_back("cancel"); });
        }
        if (has('w')) {
            menu.setRefusedCallback(
                [this](std::size_t index) { log.push_back("refused " + std::to_string(index)); });
        }
    }

    Log log;
};

TEST_P(MenuKeys, KeysMoveSelectRunAndClose) {
    const KeyCase& keyCase = GetParam();
    MenuNode menu(200);
    build(menu, keyCase);
    run(menu, keyCase.script);
    EXPECT_EQ(menu.getSelected(), keyCase.selected);
    EXPECT_EQ(log, keyCase.log);
    EXPECT_EQ(menu.isVisible(), keyCase.visible);
}

// One pass acts on one key, with down before up, confirm before cancel and cancel before right. In
// "DC =" the first pass takes D and never asks for C, so C still counts as new in the second pass
// and runs option 1. In "D = =" the key was already used, so holding it moves no further. In "C =
// C" the last word releases and presses again, which gives a second refusal but none for the held
// pass.
const KeyCase keyCases[] = {
    {"EmptyMenuKeepsItsSelection", "", "", "D U C D", 0, {}, true},
    {"ConfirmRunsTheFirstOption", "eee", "", "C", 0, {"0"}, true},
    {"DisabledOptionRunsNothing", "ede", "", "D C", 1, {}, true},
    {"DisabledByFlagRunsNothing", "exe", "", "D C", 1, {}, true},
    {"EnabledOptionAfterADisabledOne", "ede", "", "D D C", 2, {"2"}, true},
    {"DownStopsAtTheLastOption", "ede", "", "D D D C", 2, {"2"}, true},
    {"UpStopsAtTheFirstOption", "eee", "", "D U U C", 0, {"0"}, true},
    {"OptionBeyondTheRowsStillActivates", "eeeee", "", "D D D D C", 4, {"4"}, true},
    {"HeldKeyFiresOnce", "eee", "", "D = =", 1, {}, true},
    {"DownBeforeUpInOnePass", "eee", "", "DU", 1, {}, true},
    {"HeldKeyNotAskedFiresInTheNextPass", "eee", "", "DC =", 1, {"1"}, true},
    {"CancelHidesACancelableMenu", "ee", "c", "D X", 1, {"cancel"}, false},
    {"CancelWithoutCallbackOnlyHides", "ee", "cn", "X", 0, {}, false},
    {"LeftCancelsWhenAsked", "ee", "cl", "L", 0, {"cancel"}, false},
    {"LeftWithoutLeftCancelsIsIgnored", "ee", "c", "L", 0, {}, true},
    {"CancelIgnoredWhenNotCancelable", "ee", "l", "X L", 0, {}, true},
    {"NotCancelableMenuExaminesRight", "ee", "lrb", "XR LR", 0, {"right", "right"}, true},
    {"CancelComesBeforeRight", "ee", "crb", "XR", 0, {"cancel"}, false},
    {"ConfirmComesBeforeCancel", "ee", "c", "CX =", 0, {"0", "cancel"}, false},
    {"RightRunsTheRightCallback", "ee", "rb", "D R", 1, {"right"}, true},
    {"RightWithoutCallbackConfirms", "ee", "r", "D R", 1, {"1"}, true},
    {"RightWithoutCallbackOnDisabledDoesNothing", "ed", "r", "D R", 1, {}, true},
    {"RightDoesNothingUnlessActivating", "ee", "b", "R", 0, {}, true},
    {"DisabledOptionTellsTheRefusedCallbackWhich",
     "ede",
     "w",
     "D C D C",
     2,
     {"refused 1", "2"},
     true},
    {"FlaggedDisabledOptionIsRefusedToo", "xe", "w", "C = C", 0, {"refused 0", "refused 0"}, true},
    {"RightOnADisabledOptionIsRefused", "ed", "rw", "D R", 1, {"refused 1"}, true},
    {"RefusalLeavesTheMenuOpen", "d", "cw", "C", 0, {"refused 0"}, true},
};

INSTANTIATE_TEST_SUITE_P(Script, MenuKeys, ::testing::ValuesIn(keyCases),
                         [](const auto& info) { return std::string(info.param.name); });

class MenuInput : public MenuScript {
protected:
    void addOptions(MenuNode& menu, const std::string& prefix, int count) {
        for (int i = 0; i < count; ++i) {
            const std::string name = prefix + std::to_string(i);
            // The label is also what the option logs, so an entry such as "p0" names both the menu
            // and the option that ran.
            menu.AddOption(
                name, [this, name] { log.push_back(name); }, true);
        }
    }

    // The caller passes the result on to addChild. Closing such a menu logs "cancel" with its
    // name, while its destruction logs "delete", which keeps the two events apart.
    std::unique_ptr<WatchedMenu> subMenu(const std::string& name) {
        auto menu = std::make_unique<WatchedMenu>(log, name);
        addOptions(*menu, name, 3);
        menu->setCancelable(true);
        menu->setCancelCallback([this, name] { log.push_back("cancel " + name); });
        return menu;
    }

    Log log;
};

TEST_F(MenuInput, NewestVisibleSubMenuTakesTheKeysAndIsSweptOnceHidden) {
    MenuNode parent(200);
    addOptions(parent, "p", 3);
    // addChild takes ownership and returns a plain pointer of the same type, valid until the
    // parent sweeps or clears the sub-menu.
    WatchedMenu* older = parent.addChild(subMenu("older"));
    WatchedMenu* newer = parent.addChild(subMenu("newer"));

    run(parent, "D");
    EXPECT_EQ(newer->getSelected(), 1u);
    EXPECT_EQ(older->getSelected(), 0u);
    EXPECT_EQ(parent.getSelected(), 0u);

    // Cancelling hides the sub-menu but leaves it alive, so it can still be asked for its
    // visibility here. From the next pass on, newer points at a deleted menu.
    run(parent, "X");
    EXPECT_EQ(log, (Log{"cancel newer"}));
    EXPECT_FALSE(newer->isVisible());

    log.clear();
    run(parent, "D");
    EXPECT_EQ(log, (Log{"delete newer"})) << "swept at the next pass";
    EXPECT_EQ(older->getSelected(), 1u) << "the older sub-menu takes the keys of that pass";

    log.clear();
    // The first pass closes the older menu. The second sweeps it, finds no sub-menu left and moves
    // the parent's own selection from 0 to 1.
    run(parent, "X D");
    EXPECT_EQ(log, (Log{"cancel older", "delete older"}));
    EXPECT_EQ(parent.getSelected(), 1u) << "the parent takes the keys of the sweeping pass";
}

// Sweeping is done by the parent, so a menu without one survives being hidden, even through
// another pass. The separate log lies outside the inner block because the destructor writes to it
// at the block's end.
TEST_F(MenuInput, HiddenTopLevelMenuStaysAlive) {
    Log deleted;
    {
        WatchedMenu menu(deleted, "menu");
        menu.setCancelable(true);
        run(menu, "X X");
        EXPECT_FALSE(menu.isVisible());
        EXPECT_TRUE(deleted.empty());
    }
    EXPECT_EQ(deleted, (Log{"delete menu"}));
}

// Clearing the parent deletes the child while the child's own key handling is still running. The
// input code must therefore not touch the child, or go on with the parent's list as it was, once a
// callback has returned. The confirm and the cancel route are both tried.
TEST_F(MenuInput, CallbacksMayClearTheMenuThatRunsThem) {
    MenuNode parent(200);
    addOptions(parent, "p", 2);
    auto* child = parent.addChild(std::make_unique<WatchedMenu>(log, "child"));
    child->AddOption(
        "clear parent", [&parent] { parent.clear(); }, true);
    child->setCancelable(true);
    child->setCancelCallback([&parent] { parent.clear(); });

    run(parent, "C");
    EXPECT_EQ(log, (Log{"delete child"}));
    EXPECT_EQ(parent.getOptionCount(), 0u);

    auto* cancelling = parent.addChild(std::make_unique<WatchedMenu>(log, "cancelling"));
    cancelling->setCancelable(true);
    cancelling->setCancelCallback([&parent] { parent.clear(); });
    run(parent, "X");
    EXPECT_EQ(log, (Log{"delete child", "delete cancelling"}));
}

TEST_F(MenuInput, ClearDeletesSubMenusAndNewOptionsStartAfresh) {
    MenuNode menu(200);
    addOptions(menu, "old", 2);
    menu.AddDisabledOption("old disabled");
    menu.addChild(subMenu("sub"));
    // Two moves reach option 2, so the selection of 0 after clear() shows a real reset.
    menu.moveDown();
    menu.moveDown();

    menu.clear();
    EXPECT_EQ(log, (Log{"delete sub"}));
    EXPECT_EQ(menu.getSelected(), 0u);
    EXPECT_EQ(menu.getOptionCount(), 0u);
    EXPECT_EQ(menu.getVisibleRows(), 0);

    log.clear();
    // The enabled flags are the reverse of the old ones at both ends: index 0 was enabled and
    // index 2 disabled. Flags left over from before the clear would show.
    menu.AddDisabledOption("new disabled");
    addOptions(menu, "new", 2);
    ASSERT_EQ(menu.getOptionCount(), 3u);
    EXPECT_FALSE(menu.isOptionEnabled(0));
    EXPECT_TRUE(menu.isOptionEnabled(1));
    EXPECT_TRUE(menu.isOptionEnabled(2));
    EXPECT_EQ(menu.getLabel(0), "new disabled");
    // The first C meets the disabled option and does nothing. D and C run new0, the next D reaches
    // new1, the one after it stops at the end, and the last C runs new1.
    run(menu, "C D C D D C");
    EXPECT_EQ(log, (Log{"new0", "new1"}));
}

TEST(MenuNode, NewMenuHasNoRowsAndTheDefaultLayout) {
    MenuNode menu(120);
    EXPECT_EQ(menu.getVisibleRows(), 0);
    EXPECT_EQ(menu.getMaxRows(), 4);
    // The default height is the character size of 24 with no spacing added.
    EXPECT_EQ(menu.getLineHeight(), 24);
    EXPECT_EQ(menu.getCharacterSize(), 24);
    EXPECT_EQ(menu.getSelected(), 0u);
}

TEST(MenuNode, MaxRowsRefusesZeroAndNegatives) {
    for (const int rows : {0, -3}) {
        MenuNode menu(120);
        menu.setMaxRows(rows);
        EXPECT_EQ(menu.getMaxRows(), 4) << rows;
    }
}

// The visible row count is the smaller of option count and row limit as of the last layout.
// Lowering the limit to 2 therefore leaves 3 until a box colour is set. At the end a limit of 5
// meets four options, and adding the fourth runs the layout, giving 4.
TEST(MenuNode, OnlySomeSettersRunTheLayout) {
    MenuNode menu(120);
    for (int i = 0; i < 3; ++i) {
        menu.AddDisabledOption("row");
    }
    EXPECT_EQ(menu.getVisibleRows(), 3);

    menu.setMaxRows(2);
    menu.setTextColor(sf::Color::Red);
    menu.setDisabledTextColor(sf::Color::Red);
    menu.setCursorColor(sf::Color::Red);
    menu.setCharacterSize(10);
    menu.setLineSpacing(2);
    menu.setTextOffset(1, 1);
    EXPECT_EQ(menu.getVisibleRows(), 3) << "no layout yet";
    menu.setBackgroundColor(sf::Color::Red);
    EXPECT_EQ(menu.getVisibleRows(), 2);

    menu.setMaxRows(1);
    menu.setOutlineColor(sf::Color::Red);
    EXPECT_EQ(menu.getVisibleRows(), 1);

    menu.setMaxRows(5);
    menu.AddDisabledOption("row");
    EXPECT_EQ(menu.getVisibleRows(), 4);
}

// The height has to be summed from both current values, not fixed by whichever setter came last:
// spacing alone gives 24 + 29 = 53, and the later size makes it 50 + 29 = 79.
TEST(MenuNode, LineHeightIsCharacterSizePlusSpacingInEitherOrder) {
    MenuNode sizeFirst(120);
    sizeFirst.setCharacterSize(50);
    sizeFirst.setLineSpacing(29);
    EXPECT_EQ(sizeFirst.getLineHeight(), 79);

    MenuNode spacingFirst(120);
    spacingFirst.setLineSpacing(29);
    EXPECT_EQ(spacingFirst.getLineHeight(), 53);
    spacingFirst.setCharacterSize(50);
    EXPECT_EQ(spacingFirst.getLineHeight(), 79);
}

} // namespace
