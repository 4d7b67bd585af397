// What the player changes is applied at once and kept; what the command line
// asks for is for that run only.
#include "app/SettingsKeeper.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class SettingsKeeperTest : public ::testing::Test {
protected:
    // The folder's name has only the process id, so what an earlier test or process left there is
    // cleared first. It is not created again: a keeper that saves has to make it.
    void SetUp() override {
        folder = fs::temp_directory_path() / ("cavecrawl-keeper-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        path = folder / "settings.ini";
    }
    void TearDown() override { fs::remove_all(folder); }

    // Reads the file afresh instead of asking the keeper. The local report hides the fixture's, so
    // whatever loading says stays out of the text the tests check.
    Settings saved() {
        std::ostringstream report;
        return SettingsFile(path).load(report);
    }

    fs::path folder;
    fs::path path;
    std::ostringstream report;
};

TEST_F(SettingsKeeperTest, ChangesAreAppliedAndSavedAtOnce) {
    SettingsKeeper keeper(SettingsFile(path), true, report);
    std::vector<Settings> applied;
    // Setting the applier calls it once right away, hence one entry before any change and two
    // after the first.
    keeper.setApplier([&applied](const Settings& settings) { applied.push_back(settings); });
    ASSERT_EQ(applied.size(), 1u) << "the settings in effect are applied when the game listens";
    Settings louder = keeper.getSettings();
    louder.volume = 90;
    keeper.change(louder);
    ASSERT_EQ(applied.size(), 2u);
    EXPECT_EQ(applied.back().volume, 90);
    EXPECT_EQ(saved().volume, 90);
    EXPECT_EQ(report.str(), "");
}

TEST_F(SettingsKeeperTest, TheCommandLineWinsForTheRunAndIsNotSaved) {
    Settings stored;
    stored.volume = 40;
    // Written before the keeper exists, so that the file has a volume of 40 for the override of 10
    // to differ from.
    ASSERT_TRUE(SettingsFile(path).save(stored, report));

    SettingsKeeper keeper(SettingsFile(path), true, report);
    keeper.overrideVolume(10);
    keeper.overrideSoundOff();
    keeper.overrideFullscreen();
    EXPECT_EQ(keeper.getSettings().volume, 10);
    EXPECT_FALSE(keeper.getSettings().soundOn);
    EXPECT_TRUE(keeper.getSettings().fullscreen);

    // The player changes the scaling only: the file gets the scaling, and
    // keeps its own volume, sound and window.
    Settings changed = keeper.getSettings();
    // This copy also carries the overrides: volume 10, no sound, fullscreen. Only the scaling
    // differs from the settings in effect, so only the scaling may reach the file, where the
    // volume stays 40.
    changed.scaling = Settings::Scaling::Stretch;
    keeper.change(changed);
    Settings expected = stored;
    expected.scaling = Settings::Scaling::Stretch;
    EXPECT_EQ(saved(), expected);
    EXPECT_EQ(keeper.getSettings().volume, 10) << "still this run's volume";

    // Then the volume: now the player's own choice, and kept.
    changed.volume = 70;
    // 70 differs from the 10 in effect, which is what marks the volume as the player's choice this
    // time. Asking for 10 again would have been no change to tell apart.
    keeper.change(changed);
    EXPECT_EQ(saved().volume, 70);
}

TEST_F(SettingsKeeperTest, AKeeperThatDoesNotSaveWritesNothing) {
    // The false turns saving off: the change below takes effect in memory, and no file appears.
    SettingsKeeper keeper(SettingsFile(path), false, report);
    Settings changed = keeper.getSettings();
    changed.volume = 0;
    keeper.change(changed);
    EXPECT_EQ(keeper.getSettings().volume, 0);
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(SettingsKeeperTest, AFolderThatCannotBeMadeIsNamedOnlyOnce) {
    fs::create_directories(folder);
    // A plain file takes the place of the settings' folder, so every save below must fail.
    std::ofstream(folder / "blocked") << "a file where the folder should be";
    SettingsKeeper keeper(SettingsFile(folder / "blocked" / "settings.ini"), true, report);
    Settings changed = keeper.getSettings();
    // Three changes mean three failed saves, but the report may hold one line. Each change still
    // takes effect, so the volume ends at 30.
    for (const int volume : {10, 20, 30}) {
        changed.volume = volume;
        keeper.change(changed);
    }
    EXPECT_EQ(keeper.getSettings().volume, 30);
    const std::string said = report.str();
    // Searching backwards from position 0 can only match at the very start, so this checks how the
    // report begins and leaves the system's reason in the brackets open.
    EXPECT_EQ(said.rfind((folder / "blocked").string() + ": cannot make the folder (", 0), 0u)
        << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

TEST_F(SettingsKeeperTest, AFileThatMustBeLeftAsItIsIsNeverWritten) {
    // Here the settings path itself is a directory: there is something in the file's place that
    // can be neither read as settings nor replaced.
    fs::create_directories(path);
    SettingsKeeper keeper(SettingsFile(path), true, report);
    Settings changed = keeper.getSettings();
    changed.volume = 10;
    keeper.change(changed);
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_TRUE(fs::is_empty(path));
    const std::string said = report.str();
    // One line covers both starting the keeper and the change after it.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

} // namespace
