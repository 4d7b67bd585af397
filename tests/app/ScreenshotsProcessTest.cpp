// The README's screenshots command, run as the README runs it: the committed
// run played headless must leave one picture of each screen, each of the
// window's size; a run that misses screens must say which and fail.
#include "core/GameController.h"
#include "support/ProcessRun.h"

#include <SFML/Graphics/Image.hpp>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The screens of a run that ends in defeat. A won run leaves victory, victory-summary and records
// instead of the last two, and has its own test below.
const std::vector<std::string> everyScreen = {
    "main-menu",      "options",        "dungeon",   "chest",     "battle-fireball",
    "battle-numbers", "battle-victory", "equipment", "game-over", "run-summary"};

class Screenshots : public ::testing::Test {
protected:
    // Only the path is made here. Tests that write their own files into the folder create it
    // first; the others leave that to the game.
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::temp_directory_path() /
                 ("cavecrawl-screenshots-" + std::to_string(::getpid()) + "-" + test->name());
    }

    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
};

TEST_F(Screenshots, CommittedRunLeavesAPictureOfEveryScreenAtTheWindowSize) {
    // The replay and the assets both come from the source tree, not from the test assets used
    // further down, so a change to either can alter what this run shows.
    const ProcessRun game =
        ProcessRun::run(CAVECRAWL_GAME_BINARY,
                        {"--headless", "--replay", CAVECRAWL_SOURCE_DIR "/docs/screens.replay",
                         "--screenshots", (folder / "pictures").string()},
                        CAVECRAWL_SOURCE_DIR "/assets");

    ASSERT_TRUE(game.exited);
    EXPECT_EQ(game.status, 0) << game.standardError;
    // A status of 0 would still let a warning through, so the error output must be empty as well.
    EXPECT_EQ(game.standardError, "");
    // The expected size is read from the controller in this test's own process, not written out,
    // so it follows a change of the window's size.
    const GameController& controller = GameController::getInstance();
    const sf::Vector2u windowSize(static_cast<unsigned>(controller.getWidth()),
                                  static_cast<unsigned>(controller.getHeight()));
    for (const std::string& screen : everyScreen) {
        sf::Image picture;
        // Fatal, because the size of a picture that did not load would say nothing.
        ASSERT_TRUE(picture.loadFromFile((folder / "pictures" / (screen + ".png")).string()))
            << screen;
        EXPECT_EQ(picture.getSize(), windowSize) << screen;
    }
}

// The README's other run: the won one of the replay tests, whose records
// screen shows the records file the run itself fills.
TEST_F(Screenshots, CommittedWonRunLeavesTheVictoryItsSummaryAndTheRecords) {
    // The records file lies in the test's folder, next to the pictures, and is removed with them.
    const ProcessRun game = ProcessRun::run(CAVECRAWL_GAME_BINARY,
                                            {"--headless", "--replay",
                                             CAVECRAWL_SOURCE_DIR "/tests/app/replays/seed-12.txt",
                                             "--records-file", (folder / "records.tsv").string(),
                                             "--screenshots", (folder / "pictures").string()},
                                            CAVECRAWL_SOURCE_DIR "/assets");

    ASSERT_TRUE(game.exited);
    EXPECT_EQ(game.status, 0) << game.standardError;
    EXPECT_EQ(game.standardError, "");
    for (const std::string screen : {"victory", "victory-summary", "records"}) {
        sf::Image picture;
        ASSERT_TRUE(picture.loadFromFile((folder / "pictures" / (screen + ".png")).string()))
            << screen;
    }
    // A won run must not leave the names of a lost one behind, not even beside its own.
    EXPECT_FALSE(fs::exists(folder / "pictures" / "game-over.png"));
    EXPECT_FALSE(fs::exists(folder / "pictures" / "run-summary.png"));
}

TEST_F(Screenshots, RunThatMissesScreensNamesThemAndFails) {
    fs::create_directories(folder);
    // Idles on the main menu, then quits from it.
    const fs::path replay = folder / "quit.txt";
    // The frames add up to the last line: three idle, one with Down, one with no key and one with
    // Space make 6. The empty frame lets go of Down before Space is pressed.
    std::ofstream(replay) << "cavecrawl-replay 1\n"
                             "seed 42\n"
                             "16667 - *3\n"
                             "16667 Down\n"
                             "16667 -\n"
                             "16667 Space\n"
                             "end 6\n";
    const ProcessRun game = ProcessRun::run(
        CAVECRAWL_GAME_BINARY,
        {"--headless", "--replay", replay.string(), "--screenshots", folder.string()},
        CAVECRAWL_TEST_ASSETS);

    ASSERT_TRUE(game.exited);
    // The replay was played to its end, yet the missing screens alone make the run fail.
    EXPECT_EQ(game.status, 1);
    // Neither main-menu nor options is in this list, so those two count as shown; the other eight
    // are named in the taker's own order, on one line.
    EXPECT_EQ(game.standardError,
              "No screenshot of dungeon, chest, battle-fireball, battle-numbers, battle-victory, "
              "equipment, game-over, run-summary: the replay never showed them\n");
    // Failing does not take back the pictures already made.
    EXPECT_TRUE(fs::exists(folder / "main-menu.png"));
    EXPECT_FALSE(fs::exists(folder / "dungeon.png"));
}

TEST_F(Screenshots, FolderThatCannotBeMadeEndsTheGameBeforeItStarts) {
    // The folder must exist before the replay and the plain file can be written into it.
    fs::create_directories(folder);
    const fs::path replay = folder / "idle.txt";
    // A sound replay, three idle frames and an end at 3, so that the pictures' folder is the one
    // thing left to stop the game.
    std::ofstream(replay) << "cavecrawl-replay 1\nseed 1\n16667 - *3\nend 3\n";
    std::ofstream(folder / "plain-file") << "not a folder";
    // A path that runs through a plain file cannot be made into a folder, whatever the user's
    // rights.
    const std::string pictures = (folder / "plain-file" / "pictures").string();
    const ProcessRun game =
        ProcessRun::run(CAVECRAWL_GAME_BINARY,
                        {"--headless", "--replay", replay.string(), "--screenshots", pictures},
                        CAVECRAWL_TEST_ASSETS);

    ASSERT_TRUE(game.exited);
    EXPECT_EQ(game.status, 1);
    EXPECT_EQ(game.standardError, pictures + ": cannot create the folder for the screenshots\n");
    // No output at all shows that the game stopped before it had anything to report.
    EXPECT_EQ(game.standardOutput, "");
}

} // namespace
