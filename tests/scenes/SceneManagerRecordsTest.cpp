// The records screen: the best runs ranked, a note when there are none, and
// back to the main menu on a fresh Confirm or Cancel.
#include "scenes/SceneManagerMainMenu.h"
#include "scenes/SceneManagerRecords.h"
#include "support/ScriptedGame.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using Key = sf::Keyboard::Key;
using Cells = std::vector<std::string>;

// Every run has the same end date, so the date cannot decide the ranking. Battles won are twice
// the depth, which makes the battles column predictable: 10 for level 5, 8 for level 4.
RunRecord run(RunRecord::Outcome outcome, int deepest, int seconds, std::uint32_t seed) {
    RunRecord record;
    record.endedAt = "2026-12-18T02:10:00Z";
    record.seed = seed;
    record.outcome = outcome;
    record.deepestLevel = deepest;
    record.secondsPlayed = seconds;
    record.battlesWon = deepest * 2;
    return record;
}

// A main menu whose cursor can be looked at.
class MainMenu : public SceneManagerMainMenu {
public:
    explicit MainMenu(sf::RenderTarget* target) : SceneManagerMainMenu(target, 640, 480) {}
    using SceneManagerMainMenu::getMenu;
};

class RecordsScreen : public ScriptedGame {
protected:
    // The main menu is pushed first and the records on top of it, so closing the records brings
    // the menu back. The tick lets one frame pass before the test presses a key.
    SceneManagerRecords* open(std::vector<RunRecord> records) {
        menu = pushScene<MainMenu>(&target);
        auto* scene =
            pushScene<SceneManagerRecords>(&target, 640, 480, std::move(records), KeyBindings());
        controller().tick();
        return scene;
    }

    bool backOnTheMainMenu() { return controller().getActiveScene() == menu; }

    MainMenu* menu = nullptr;
};

// Thirteen runs go in and ten rows must come out. The cells are rank, outcome, deepest level,
// time, battles won and seed.
TEST_F(RecordsScreen, ListsTheTenBestRunsRanked) {
    std::vector<RunRecord> runs;
    // Depths repeat 1, 2, 3, 4. Level 4 is reached by i = 3 and i = 7, in 63 and 67 seconds; the
    // third row expects the first of these, shown as 1:03 with seed 103.
    for (int i = 0; i < 11; ++i) {
        runs.push_back(run(RunRecord::Outcome::Lost, 1 + i % 4, 60 + i, 100u + i));
    }
    // The two runs expected on top are added last, so a list left in the order given would fail.
    runs.push_back(run(RunRecord::Outcome::Won, 5, 754, 42u));
    runs.push_back(run(RunRecord::Outcome::Left, 4, 7, 43u));
    const SceneManagerRecords* scene = open(runs);

    const auto& rows = scene->getRows();
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0], (Cells{"1", "won", "5", "12:34", "10", "42"}));
    EXPECT_EQ(rows[1], (Cells{"2", "left", "4", "0:07", "8", "43"}));
    EXPECT_EQ(rows[2], (Cells{"3", "lost", "4", "1:03", "8", "103"}));
    EXPECT_EQ(rows[9].front(), "10");
    EXPECT_EQ(scene->getNote(), "");
    EXPECT_EQ(scene->getHint(), "Space or Delete goes back.");
}

TEST_F(RecordsScreen, SaysSoWhenThereAreNoRuns) {
    const SceneManagerRecords* scene = open({});
    EXPECT_TRUE(scene->getRows().empty());
    EXPECT_EQ(scene->getNote(), "No runs yet.");
}

// Minutes do not roll over into hours, so 4500 seconds read 75:00, and a negative time reads as
// zero.
TEST(RecordsTime, IsMinutesAndTwoDigitSeconds) {
    EXPECT_EQ(SceneManagerRecords::formatTime(0), "0:00");
    EXPECT_EQ(SceneManagerRecords::formatTime(7), "0:07");
    EXPECT_EQ(SceneManagerRecords::formatTime(754), "12:34");
    EXPECT_EQ(SceneManagerRecords::formatTime(4500), "75:00");
    EXPECT_EQ(SceneManagerRecords::formatTime(-5), "0:00");
}

// The name also becomes the end of the test's name, where GoogleTest accepts only letters, digits
// and underscores.
struct CloseCase {
    const char* name;
    Key key;
    bool closes;
};

// Lets GoogleTest print a case by its name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const CloseCase& closeCase) {
    return out << closeCase.name;
}

class RecordsScreenKeys : public RecordsScreen, public ::testing::WithParamInterface<CloseCase> {};

// The key is first pressed after the screen is up, so it counts as fresh. Keys that are neither
// Confirm nor Cancel must leave the records open.
TEST_P(RecordsScreenKeys, ConfirmOrCancelGoesBackToTheMainMenu) {
    open({run(RunRecord::Outcome::Lost, 2, 90, 5u)});
    tap(GetParam().key);
    EXPECT_EQ(backOnTheMainMenu(), GetParam().closes);
}

// The game's own keys: the player's second keys (Enter, Escape) reach the
// scenes as these.
const CloseCase closeCases[] = {
    {"Space", sf::Keyboard::Space, true},
    {"Delete", sf::Keyboard::Delete, true},
    {"Down", sf::Keyboard::Down, false},
    {"Left", sf::Keyboard::Left, false},
};

INSTANTIATE_TEST_SUITE_P(Keys, RecordsScreenKeys, ::testing::ValuesIn(closeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordsScreen, TheMainMenuOpensItAndAKeyHeldFromThereDoesNotCloseIt) {
    // Only the menu is pushed here, not the records as open would do, because the menu itself has
    // to open them.
    menu = pushScene<MainMenu>(&target);
    context.get().records.keep(run(RunRecord::Outcome::Won, 5, 600, 9u));
    // Two steps down from the top bring the cursor to index 2, the Records row.
    tap(sf::Keyboard::Down);
    tap(sf::Keyboard::Down);
    keys.press(sf::Keyboard::Space);
    for (int frame = 0; frame < 10; ++frame) {
        controller().tick();
    }
    // The cast gives null if another scene is active, so it also catches the held Space closing
    // the records right after opening them.
    auto* screen = dynamic_cast<SceneManagerRecords*>(controller().getActiveScene());
    ASSERT_NE(screen, nullptr) << "the Space that opened it is still held";
    EXPECT_EQ(screen->getRows().size(), 1u) << "the run the records keep";

    // The frame after the release lets the screen see the key up; only then does the next tap
    // count as a new press.
    keys.release(sf::Keyboard::Space);
    controller().tick();
    tap(sf::Keyboard::Space);
    EXPECT_TRUE(backOnTheMainMenu());
    EXPECT_EQ(menu->getMenu()->getSelected(), 2u) << "the cursor stays on Records";
}

} // namespace
