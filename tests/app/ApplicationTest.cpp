#include "support/DamagedAssets.h"
#include "support/ProcessRun.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using damaged_assets::DamageKind;

// The game started inside folder with its data search narrowed to dataFolder,
// so that the source tree's assets cannot stand in. Killed after a minute, so
// a game that hangs or runs on fails the test instead of blocking it.
ProcessRun runGameWithData(const fs::path& folder, const fs::path& dataFolder) {
    return ProcessRun::run("timeout",
                           {"-s", "KILL", "60", "env", "CAVECRAWL_DATA_DIR=" + dataFolder.string(),
                            CAVECRAWL_GAME_BINARY},
                           folder);
}

// SFML reports its own failures on standard error first; the game's message
// is the last line.
std::string lastLine(const std::string& text) {
    const std::size_t end = text.size() > 0 && text.back() == '\n' ? text.size() - 1 : text.size();
    const std::size_t start = text.rfind('\n', end == 0 ? 0 : end - 1);
    return text.substr(start == std::string::npos || end == 0 ? 0 : start + 1);
}

fs::path emptyFolder(const std::string& name) {
    const fs::path folder =
        fs::temp_directory_path() / ("cavecrawl-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

TEST(Application, NoDataAnywhereEndsWithStatusOneAndNamesThePlacesSearched) {
    const fs::path folder = emptyFolder("nodata");
    const fs::path nowhere = folder / "nowhere";
    const ProcessRun game = runGameWithData(folder, nowhere);

    ASSERT_TRUE(game.exited);
    EXPECT_EQ(game.status, 1);
    EXPECT_EQ(lastLine(game.standardError),
              "Could not load font! Looked in: " + folder.string() + ", " + nowhere.string() +
                  ". Start the game inside its assets folder or install it.\n");
    EXPECT_EQ(game.standardOutput, "");
    fs::remove_all(folder);
}

TEST(Application, AGameThatCannotStartLeavesNoRecordingBehind) {
    const fs::path folder = emptyFolder("norecording");
    const ProcessRun game = ProcessRun::run(
        "env",
        {"CAVECRAWL_DATA_DIR=" + folder.string(), CAVECRAWL_GAME_BINARY, "--record", "x.replay"},
        folder);

    ASSERT_TRUE(game.exited);
    EXPECT_EQ(game.status, 1);
    EXPECT_EQ(lastLine(game.standardError),
              "Could not load font! Looked in: " + folder.string() +
                  ". Start the game inside its assets folder or install it.\n")
        << "the folder is named once";
    EXPECT_FALSE(fs::exists(folder / "x.replay"));
    EXPECT_FALSE(fs::exists(folder / "x.replay.partial"));
    fs::remove_all(folder);
}

// The player's own folder, not the data folder the game moves into: a
// replay read, a recording and screenshots written by relative names.
TEST(Application, FilesNamedOnTheCommandLineAreTakenFromTheStartingFolder) {
    const fs::path folder = emptyFolder("playerfiles");
    const std::string quitAtOnce = "cavecrawl-replay 1\nseed 42\n16667 -\n16667 Down\n"
                                   "16667 -\n16667 Space\nend 4\n";
    std::ofstream(folder / "quit.replay", std::ios::binary) << quitAtOnce;
    const ProcessRun game = ProcessRun::run(
        "env",
        {"CAVECRAWL_DATA_DIR=" CAVECRAWL_TEST_ASSETS, CAVECRAWL_GAME_BINARY, "--headless",
         "--replay", "quit.replay", "--record", "again.replay", "--screenshots", "shots"},
        folder);

    ASSERT_TRUE(game.exited);
    EXPECT_EQ(game.status, 1) << "the quick run shows the main menu only: " << game.standardError;
    EXPECT_EQ(ProcessRun::readFile(folder / "again.replay"), quitAtOnce);
    EXPECT_TRUE(fs::is_regular_file(folder / "shots" / "main-menu.png"));
    EXPECT_FALSE(fs::exists(fs::path(CAVECRAWL_TEST_ASSETS) / "again.replay"));
    fs::remove_all(folder);
}

TEST(Application, StartedElsewhereUsesTheDataFolderItFinds) {
    // The data folder lacks the main menu's picture: the error names it by
    // its path inside that folder, so the font and text table came from there.
    const damaged_assets::Folder data("elsewhere", {"texture/main-menu.png"},
                                      damaged_assets::Damage::Missing);
    const fs::path folder = emptyFolder("elsewhere-start");
    const ProcessRun game = runGameWithData(folder, data.path);

    ASSERT_TRUE(game.exited);
    EXPECT_EQ(game.status, 1);
    EXPECT_EQ(lastLine(game.standardError), "Could not load Texture: texture/main-menu.png\n");
    fs::remove_all(folder);
}

// The files read before the frame loop starts: any damage to them ends the
// game at once with its message on standard error and status 1.
struct StartupFile {
    const char* file;
    const char* message;
};

class DamagedStartupFile : public ::testing::TestWithParam<StartupFile> {};

TEST_P(DamagedStartupFile, EndsTheGameWithItsMessageAndStatusOne) {
    for (const DamageKind& kind : damaged_assets::everyDamage()) {
        const damaged_assets::Folder data("startup", {GetParam().file}, kind.damage);
        const ProcessRun game = runGameWithData(data.path, data.path);

        ASSERT_TRUE(game.exited) << kind.name;
        EXPECT_EQ(game.status, 1) << kind.name;
        // Where the font is missing, a hint on where the game looked follows.
        EXPECT_EQ(lastLine(game.standardError).rfind(GetParam().message, 0), 0u)
            << kind.name << ": " << game.standardError;
        EXPECT_EQ(game.standardOutput, "") << kind.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Application, DamagedStartupFile,
    ::testing::Values(StartupFile{"font/arial.ttf", "Could not load font!"},
                      StartupFile{"texture/main-menu.png",
                                  "Could not load Texture: texture/main-menu.png"},
                      StartupFile{"texture/menu-selected.png",
                                  "Could not load Texture: texture/menu-selected.png"}));

} // namespace
