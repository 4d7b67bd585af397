// The game with a damaged settings file: it names the file and the line once,
// keeps the file aside, and plays on.
#include "support/ProcessRun.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Down past the options and the records to Quit, then Confirm.
const std::string quitFromTheMainMenu = "cavecrawl-replay 1\n"
                                        "seed 5\n"
                                        "16667 -\n"
                                        "16667 Down\n"
                                        "16667 -\n"
                                        "16667 Down\n"
                                        "16667 -\n"
                                        "16667 Down\n"
                                        "16667 -\n"
                                        "16667 Space\n"
                                        "end 8\n";

// One run covers the whole path: the game reads the damaged file, reports it, sets it aside,
// writes a good one and still plays the replay to a status of 0.
TEST(SettingsProcess, ADamagedSettingsFileIsNamedKeptAsideAndTheGamePlaysOn) {
    const fs::path home =
        fs::temp_directory_path() / ("cavecrawl-settings-home-" + std::to_string(::getpid()));
    fs::remove_all(home);
    const fs::path settings = home / "cavecrawl" / "settings.ini";
    fs::create_directories(settings.parent_path());
    const std::string damaged = "[sound]\nvolume = very loud\n[display]\nscaling = stretch\n";
    std::ofstream(settings) << damaged;
    std::ofstream(home / "quit.replay") << quitFromTheMainMenu;
    ::setenv("XDG_CONFIG_HOME", home.c_str(), 1);

    // The variable set above must be in place before the game starts, as that is how it finds this
    // settings file instead of the user's own.
    const ProcessRun game =
        ProcessRun::run(CAVECRAWL_GAME_BINARY, {"--replay", (home / "quit.replay").string()},
                        CAVECRAWL_TEST_ASSETS);

    ASSERT_TRUE(game.exited);
    EXPECT_EQ(game.status, 0) << game.standardError;
    EXPECT_NE(game.standardError.find(settings.string() + ":2: "), std::string::npos)
        << game.standardError;
    // The colon keeps a mention of the .bad file from counting, since there the name goes on after
    // .ini.
    const std::string named = settings.string() + ":";
    const auto first = game.standardError.find(named);
    // Starting one past the first hit finds only a second mention.
    EXPECT_EQ(game.standardError.find(named, first + 1), std::string::npos)
        << "named once: " << game.standardError;
    // The copy must hold the damaged text unchanged, so the player can still mend it by hand.
    EXPECT_EQ(ProcessRun::readFile(settings.string() + ".bad"), damaged);
    const std::string clean = ProcessRun::readFile(settings);
    // One bad line does not cost the others: the scaling is carried over, and only the unreadable
    // volume falls back to 60.
    EXPECT_NE(clean.find("scaling = stretch"), std::string::npos) << clean;
    EXPECT_NE(clean.find("volume = 60"), std::string::npos) << clean;
    fs::remove_all(home);
}

} // namespace
