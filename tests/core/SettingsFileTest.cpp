// The player's settings last between runs, and a damaged file never stops
// the game or loses what could be read.
#include "core/PlayerFolders.h"
#include "core/SafeFile.h"
#include "core/SettingsFile.h"
#include "support/HostileFiles.h"
#include "support/TestFolderName.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Checks loading, saving and parsing of the settings in scratch folders, and where the player's
// folders are looked for. Most tests write a text to settings.ini, load it through SettingsFile
// and compare three things: the settings returned, the report's text, and what then stands on
// disk. A damaged file is expected to be moved to a .bad name and replaced by one that loads
// without complaint, so several tests load or look twice. The fixture only clears its folder and
// does not make it, so tests create what they need.
class SettingsFolder : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("cavecrawl-settings-" + std::to_string(::getpid()) + "-" + testFolderName());
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Makes the parent folders too, since SetUp leaves none. The stream is a temporary that closes
    // at the end of its statement, so the text is on disk before the test goes on.
    void writeFile(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    // A file that cannot be opened gives an empty string, so a missing copy fails a comparison
    // with text rather than ending the test.
    static std::string readFile(const fs::path& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path folder;
};

Settings chosenSettings() {
    Settings settings;
    settings.volume = 30;
    settings.soundOn = false;
    settings.fullscreen = true;
    settings.scaling = Settings::Scaling::Stretch;
    // Binding Z leaves Enter as the second key for Confirm, which is why the saved line reads
    // "confirm = Z, Enter".
    settings.keys.bind(KeyBindings::Confirm, sf::Keyboard::Z);
    settings.keys.bind(KeyBindings::WalkLeft, sf::Keyboard::A);
    return settings;
}

TEST_F(SettingsFolder, WhatIsSavedIsReadBackAndAMissingFolderIsMade) {
    SettingsFile file(folder / "deeper" / "settings.ini");
    std::ostringstream report;
    // The same report is used for all three calls and found empty below, so a missing file must
    // also pass without a message.
    EXPECT_EQ(file.load(report), Settings()) << "a missing file gives the defaults";
    ASSERT_TRUE(file.save(chosenSettings(), report));
    EXPECT_EQ(file.load(report), chosenSettings());
    EXPECT_EQ(report.str(), "");
    const std::string text = readFile(file.getPath());
    EXPECT_NE(text.find("volume = 30\n"), std::string::npos) << text;
    EXPECT_NE(text.find("confirm = Z, Enter\n"), std::string::npos) << text;
    EXPECT_NE(text.find("scaling = stretch\n"), std::string::npos) << text;
    // Nothing but the file is left in its folder: the temporary file was renamed.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "deeper"), fs::directory_iterator()),
              1);
}

// One damaged text with the settings that should survive it. Lines count from 1, section headers
// included.
struct DamageCase {
    std::string name;
    std::string text;
    // The first bad line, as the report names it.
    int line;
    Settings expected;
};

Settings withVolume(int volume) {
    Settings settings;
    settings.volume = volume;
    return settings;
}

TEST_F(SettingsFolder, ADamagedFileKeepsWhatCouldBeReadAndIsSetAside) {
    Settings stretched;
    stretched.scaling = Settings::Scaling::Stretch;
    const std::vector<DamageCase> cases = {
        {"an unknown value", "[sound]\nvolume = 40\nsound = loud\n", 3, withVolume(40)},
        {"a volume out of range", "[sound]\nvolume = 140\n", 2, Settings()},
        {"an unknown setting", "[display]\nscaling = stretch\nbrightness = 3\n", 3, stretched},
        {"an unknown section", "[colours]\nsky = blue\n[sound]\nvolume = 20\n", 1, withVolume(20)},
        {"a line without a value", "[sound]\nvolume\n", 2, Settings()},
        {"an unknown key name", "[keys]\nconfirm = Spacebar\n", 2, Settings()},
        {"a key bound to two actions", "[sound]\nvolume = 10\n[keys]\nwalk-up = Space\n", 4,
         withVolume(10)},
        {"a reserved key", "[keys]\nwalk-up = L\n", 2, Settings()},
        {"binary garbage", std::string("\x01\x02\xff=\n", 5), 1, Settings()},
    };
    for (const DamageCase& damage : cases) {
        // A folder for each case, so that the copy set aside gets the plain .bad name and not a
        // numbered one.
        const fs::path path = folder / damage.name / "settings.ini";
        writeFile(path, damage.text);
        std::ostringstream report;
        const Settings settings = SettingsFile(path).load(report);
        EXPECT_EQ(settings, damage.expected) << damage.name;
        const std::string named = path.string() + ":" + std::to_string(damage.line) + ": ";
        const std::string said = report.str();
        EXPECT_EQ(said.rfind(named, 0), 0u) << damage.name << ": " << said;
        // One newline means one line in the report, even where more than one line of the file is
        // wrong, as in the unknown section with its setting.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << damage.name;
        EXPECT_EQ(readFile(path.string() + ".bad"), damage.text) << damage.name;
        // The first load must have left a new file at the same path: this one finds the same
        // settings there and reports nothing.
        std::ostringstream again;
        EXPECT_EQ(SettingsFile(path).load(again), damage.expected)
            << damage.name << ": the clean file holds what was read";
        EXPECT_EQ(again.str(), "") << damage.name;
    }
}

class SettingsNotAFile : public SettingsFolder,
                         public ::testing::WithParamInterface<HostileFile> {};

TEST_P(SettingsNotAFile, IsNamedAndLeftAsItIsAndTheDefaultsAreUsed) {
    // SetUp only clears the folder, and the hostile path needs one to stand in.
    fs::create_directories(folder);
    const fs::path path = folder / "settings.ini";
    if (!GetParam().make(path)) {
        GTEST_SKIP() << "this machine cannot make " << GetParam().what;
    }
    const std::string before = HostileFile::describe(path);
    SettingsFile file(path);
    std::ostringstream report;
    EXPECT_EQ(file.load(report), Settings());
    EXPECT_FALSE(file.keepsChanges());
    // The report is compared as a whole after both calls, so the refused save must add nothing to
    // what load said.
    EXPECT_FALSE(file.save(chosenSettings(), report));
    EXPECT_EQ(report.str(), path.string() + " is " + GetParam().what +
                                ", not a file; it is left as it is; the game uses the default "
                                "settings and keeps no change to them\n");
    EXPECT_EQ(HostileFile::describe(path), before);
    // symlink_status does not follow links, so a set-aside link that leads nowhere would be
    // noticed as well.
    EXPECT_FALSE(fs::exists(fs::symlink_status(path.string() + ".bad")));
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsNotAFile, ::testing::ValuesIn(HostileFile::all()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsFolder, EachDamagedFileIsKeptUnderANameOfItsOwn) {
    const fs::path path = folder / "settings.ini";
    const std::vector<std::string> damaged = {"[sound]\nvolume = loud\n", "[sound]\nvolume = 200\n",
                                              "[display]\nscaling = blurry\n"};
    const std::vector<std::string> names = {"settings.ini.bad", "settings.ini.bad.1",
                                            "settings.ini.bad.2"};
    // The load in each round leaves a clean settings.ini, which the next round overwrites with
    // damage; only the .bad names pile up.
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        writeFile(path, damaged[i]);
        std::ostringstream report;
        SettingsFile(path).load(report);
        // The newline belongs to the search: without it "settings.ini.bad" would also be found in
        // "settings.ini.bad.1".
        EXPECT_NE(report.str().find("keeps the file as " + names[i] + "\n"), std::string::npos)
            << report.str();
    }
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_EQ(readFile(folder / names[i]), damaged[i]) << names[i];
    }
}

TEST_F(SettingsFolder, AByteOrderMarkIsNoPartOfTheFirstLine) {
    // These three bytes are the UTF-8 mark. Left in place, they would stand before the "[" and the
    // line would not be recognised as a section.
    writeFile(folder / "settings.ini", "\xEF\xBB\xBF[sound]\nvolume = 30\n");
    std::ostringstream report;
    EXPECT_EQ(SettingsFile(folder / "settings.ini").load(report), withVolume(30));
    EXPECT_EQ(report.str(), "");
}

TEST_F(SettingsFolder, ADamagedLineIsQuotedShortAndWithoutItsControlBytes) {
    // The quote is cut after 80 bytes of the line, counted before control bytes are spelled out:
    // "volume = " is 9 and 71 nines follow; "[" and the byte 07 are 2 and 78 letters follow. The
    // escape \x07 takes four characters in the report but counts as one.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"[sound]\nvolume = " + std::string(1000000, '9') + "\n",
         ":2: \"volume = " + std::string(71, '9') + "...\" is not understood"},
        {"[sound]\nsound = \x1b[2Joff\n", ":2: \"sound = \\x1B[2Joff\" is not understood"},
        {"[\x07" + std::string(200, 's') + "]\n",
         ":1: unknown section [\\x07" + std::string(78, 's') + "..."},
    };
    for (const auto& [text, said] : cases) {
        const fs::path path = folder / "settings.ini";
        writeFile(path, text);
        std::ostringstream report;
        SettingsFile(path).load(report);
        EXPECT_EQ(report.str().rfind(path.string() + said + ";", 0), 0u) << report.str();
        // The first line is a million characters long, so this bound fails if the report repeats
        // it in full anywhere.
        EXPECT_LT(report.str().size(), 400u);
        // Clears the copy set aside as well, so each case starts with no .bad name taken.
        fs::remove_all(folder);
    }
}

TEST_F(SettingsFolder, AFileThatCannotBeWrittenIsNamedOnce) {
    // The parent of settings.ini is a regular file, so the folder cannot be made, whoever runs the
    // test.
    writeFile(folder / "blocked", "a file where the folder should be");
    SettingsFile file(folder / "blocked" / "settings.ini");
    std::ostringstream report;
    EXPECT_FALSE(file.save(Settings(), report));
    EXPECT_NE(report.str().find((folder / "blocked").string()), std::string::npos) << report.str();
}

TEST_F(SettingsFolder, CommentsBlankLinesAndSpacesAreFine) {
    // parse works on a stream and needs no file. Both "#" and ";" start a comment, and spaces are
    // dropped around sections, names, "=" and the commas between keys.
    std::istringstream text("# my settings\n\n  [sound]  \n ; quiet\n  volume=70  \n"
                            "[keys]\nconfirm =Z ,  Enter\n");
    std::vector<SettingsFile::Problem> problems;
    Settings expected = withVolume(70);
    expected.keys.bind(KeyBindings::Confirm, sf::Keyboard::Z);
    EXPECT_EQ(SettingsFile::parse(text, problems), expected);
    EXPECT_TRUE(problems.empty());
}

TEST(PlayerFolders, FollowTheXdgVariablesAndTheirDefaults) {
    struct Case {
        const char* configHome;
        const char* dataHome;
        const char* home;
        const char* config;
        const char* data;
    };
    // A null pointer stands for a variable that is not set. The third case shows that an empty
    // value and a relative path are both passed over for the default under HOME; in the last there
    // is nothing to build on.
    const std::vector<Case> cases = {
        {"/x/conf", "/x/data", "/home/p", "/x/conf/cavecrawl", "/x/data/cavecrawl"},
        {nullptr, nullptr, "/home/p", "/home/p/.config/cavecrawl",
         "/home/p/.local/share/cavecrawl"},
        {"", "relative/data", "/home/p", "/home/p/.config/cavecrawl",
         "/home/p/.local/share/cavecrawl"},
        {nullptr, nullptr, nullptr, "", ""},
    };
    for (const Case& testCase : cases) {
        // The environment outlives a round of the loop, so each case sets or removes all three
        // variables. The 1 lets setenv overwrite the previous case's value.
        const auto set = [](const char* name, const char* value) {
            value != nullptr ? ::setenv(name, value, 1) : ::unsetenv(name);
        };
        set("XDG_CONFIG_HOME", testCase.configHome);
        set("XDG_DATA_HOME", testCase.dataHome);
        set("HOME", testCase.home);
        // With no folder to give, value_or supplies an empty path, which equals the "" in the
        // table.
        EXPECT_EQ(PlayerFolders::configFolder().value_or(""), fs::path(testCase.config));
        EXPECT_EQ(PlayerFolders::dataFolder().value_or(""), fs::path(testCase.data));
    }
}

} // namespace
