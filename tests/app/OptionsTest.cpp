/*
 * Feeds Options::parse lists of arguments and checks the fields it fills or the message of the
 * InvalidArgumentException it throws. The first suites set up no files: they cover defaults,
 * values at the ends of their ranges, and a table of faulty command lines with their exact
 * messages. The FilesApart fixture then builds a real folder tree, points the XDG variables and
 * the working folder at it, and checks that parse refuses two names of one file. As both settings
 * belong to the whole process, its TearDown has to put them back.
 */
#include "app/Options.h"
#include "core/InvalidArgumentException.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace {

TEST(Options, NoArgumentsKeepTheUsualGame) {
    const Options options = Options::parse({});
    EXPECT_FALSE(options.help);
    EXPECT_FALSE(options.version);
    // An optional rather than a plain number, since 0 is a seed a player may ask for; the file
    // names use the empty string for not given.
    EXPECT_FALSE(options.seed.has_value());
    EXPECT_EQ(options.recordFile, "");
    EXPECT_EQ(options.replayFile, "");
    EXPECT_FALSE(options.headless);
    EXPECT_EQ(options.screenshotFolder, "");
    EXPECT_EQ(options.fps, 60);
    EXPECT_FALSE(options.redrawAlways);
    EXPECT_FALSE(options.records);
    EXPECT_EQ(options.recordsFile, "");
}

TEST(Options, EveryOptionIsTaken) {
    // --headless stands before the --replay it depends on, so the rules between options can only
    // be judged once all arguments are read. The seed gets a parse of its own below because --seed
    // and --replay exclude each other.
    const Options options =
        Options::parse({"--fps", "0", "--record", "out.txt", "--headless", "--replay", "in.txt",
                        "--screenshots", "docs", "-h", "--version"});
    EXPECT_TRUE(options.help);
    EXPECT_TRUE(options.version);
    EXPECT_EQ(options.recordFile, "out.txt");
    EXPECT_EQ(options.replayFile, "in.txt");
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.screenshotFolder, "docs");
    EXPECT_EQ(options.fps, 0);

    // The largest values taken: 2147483647 is 2^31 - 1, and one more of either number is refused
    // in OptionFaults.
    const Options seeded = Options::parse({"--seed", "2147483647", "--fps", "1000"});
    EXPECT_EQ(seeded.seed, 2147483647u);
    EXPECT_EQ(seeded.fps, 1000);
    EXPECT_EQ(Options::parse({"--seed", "0"}).seed, 0u);
    EXPECT_TRUE(Options::parse({"--redraw", "always"}).redrawAlways);
    EXPECT_FALSE(Options::parse({"--redraw", "changes"}).redrawAlways);

    const Options records = Options::parse({"--records", "--records-file", "runs.tsv"});
    EXPECT_TRUE(records.records);
    EXPECT_EQ(records.recordsFile, "runs.tsv");
}

TEST(Options, UsageListsEveryOption) {
    for (const char* option :
         {"--help", "-h", "--version", "--seed N", "--record FILE", "--replay FILE", "--headless",
          "--screenshots DIR", "--fps N", "--redraw WHEN", "--records", "--records-file FILE"}) {
        EXPECT_NE(Options::usage().find(option), std::string::npos) << option;
    }
}

struct BadCommandLine {
    const char* name;
    std::vector<std::string> arguments;
    const char* message;
};

// GoogleTest prints a failing parameter through this operator, which it finds because it shares
// the struct's namespace; without it the report would show raw bytes.
std::ostream& operator<<(std::ostream& out, const BadCommandLine& bad) {
    return out << bad.name;
}

class OptionFaults : public ::testing::TestWithParam<BadCommandLine> {};

TEST_P(OptionFaults, AreNamed) {
    try {
        Options::parse(GetParam().arguments);
        // FAIL records the failure and returns, so the handler below is not reached. An exception
        // of another type would pass that handler by and fail the test too.
        FAIL() << "accepted " << GetParam().name;
    } catch (const InvalidArgumentException& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

// The numbers that are too large sit one past their limits, and "12abc" shows that a number with
// anything behind it is refused rather than read as 12. --version takes no value, so the "2" after
// it is judged as an option. A recording to a.txt also lays claim to a.txt.partial, which is why
// replaying that file while recording to a.txt is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionFaults,
    ::testing::Values(
        BadCommandLine{"Unknown", {"--sed", "4"}, "unknown option \"--sed\""},
        BadCommandLine{"Positional", {"replay.txt"}, "unknown option \"replay.txt\""},
        BadCommandLine{"SeedWithoutValue", {"--seed"}, "--seed needs a value"},
        BadCommandLine{"NegativeSeed",
                       {"--seed", "-1"},
                       "--seed needs a whole number from 0 to 2147483647, not \"-1\""},
        BadCommandLine{"SeedTooLarge",
                       {"--seed", "2147483648"},
                       "--seed needs a whole number from 0 to 2147483647, not \"2147483648\""},
        BadCommandLine{"SeedNotANumber",
                       {"--seed", "12abc"},
                       "--seed needs a whole number from 0 to 2147483647, not \"12abc\""},
        BadCommandLine{"FpsTooHigh",
                       {"--fps", "1001"},
                       "--fps needs a whole number from 0 to 1000, not \"1001\""},
        BadCommandLine{"EmptyFile", {"--record", ""}, "--record needs a file name"},
        BadCommandLine{"RedrawSometimes",
                       {"--redraw", "sometimes"},
                       "--redraw takes \"always\" or \"changes\", not \"sometimes\""},
        BadCommandLine{"Twice", {"--seed", "1", "--seed", "2"}, "--seed is given twice"},
        BadCommandLine{"VersionWithAValue", {"--version", "2"}, "unknown option \"2\""},
        BadCommandLine{"HeadlessAlone",
                       {"--headless"},
                       "--headless needs --replay: nobody could play the game"},
        BadCommandLine{"EmptyScreenshotFolder",
                       {"--replay", "a.txt", "--headless", "--screenshots", ""},
                       "--screenshots needs a folder name"},
        BadCommandLine{"ScreenshotsInAWindow",
                       {"--replay", "a.txt", "--screenshots", "docs"},
                       "--screenshots needs --headless: the pictures are taken off screen"},
        BadCommandLine{"SeedWithReplay",
                       {"--replay", "a.txt", "--seed", "3"},
                       "--seed and --replay do not go together: a replay brings its own seed"},
        BadCommandLine{"RecordOverTheReplay",
                       {"--replay", "a.txt", "--record", "a.txt"},
                       "--record would overwrite the replay it plays"},
        BadCommandLine{"RecordOverTheCutReplayItPlays",
                       {"--replay", "a.txt.partial", "--record", "a.txt"},
                       "--record would overwrite the replay it plays"},
        BadCommandLine{
            "EmptyRecordsFile", {"--records-file", ""}, "--records-file needs a file name"},
        BadCommandLine{"RecordsIntoTheReplay",
                       {"--replay", "a.txt", "--records-file", "a.txt"},
                       "--records-file would write into a recording"},
        BadCommandLine{"RecordsIntoTheRecording",
                       {"--record", "a.txt", "--records-file", "a.txt"},
                       "--records-file would write into a recording"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

namespace fs = std::filesystem;

// The files of the game told apart by what they are, not by how they are
// spelled: a folder for the player's files and the command line's.
class FilesApart : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("cavecrawl-apart-" + std::to_string(::getpid()));
        // Clears what an earlier process with the same id may have left, so that only the files
        // made here exist: records.tsv and settings.ini do, run.save does not.
        fs::remove_all(folder);
        fs::create_directories(folder / "data" / "cavecrawl");
        fs::create_directories(folder / "config" / "cavecrawl");
        std::ofstream(folder / "data" / "cavecrawl" / "records.tsv") << "runs\n";
        std::ofstream(folder / "config" / "cavecrawl" / "settings.ini") << "[sound]\n";
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"}) {
            const char* value = std::getenv(name);
            // Copied into a string at once, because the setenv calls below may invalidate what
            // getenv returned.
            saved.emplace_back(name, value ? value : "");
        }
        ::setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
        before = fs::current_path();
        // The cases name files relative to this folder, such as "linked.ini" and "./r.tsv".
        fs::current_path(folder);
    }
    void TearDown() override {
        // Leaves the folder before it is removed, or the process would be left in a working folder
        // that no longer exists.
        fs::current_path(before);
        for (const auto& [name, value] : saved) {
            ::setenv(name.c_str(), value.c_str(), 1);
        }
        fs::remove_all(folder);
    }

    std::string refusalOf(const std::vector<std::string>& arguments) {
        try {
            Options::parse(arguments);
            return "";
        } catch (const InvalidArgumentException& error) {
            return error.what();
        }
    }

    fs::path folder;
    fs::path before;
    std::vector<std::pair<std::string, std::string>> saved;
};

TEST_F(FilesApart, TwoNamesOfOneFileAreRefused) {
    fs::create_symlink(folder / "config" / "cavecrawl" / "settings.ini", folder / "linked.ini");
    // A hard link is a second entry for the same file, with nothing in either path to give it
    // away; only asking the file system shows that hard.tsv is records.tsv. It needs its target to
    // exist, hence the records file made in SetUp.
    fs::create_hard_link(folder / "data" / "cavecrawl" / "records.tsv", folder / "hard.tsv");
    const std::string records = (folder / "data" / "cavecrawl" / "records.tsv").string();
    const std::string save = (folder / "data" / "cavecrawl" / "run.save").string();
    struct Case {
        std::vector<std::string> arguments;
        std::string refusal;
    };
    // A clash with a file the game picks itself is reported with that file's path, a clash between
    // two names from the command line without one. Neither r.tsv nor the folder runs exists, so
    // "./r.tsv" and "runs/../hard.tsv" have to be resolved by their spelling, not just by what is
    // on disk. In the last case hard.tsv is also the records file, yet the message is about the
    // replay, so that rule comes first.
    const std::vector<Case> cases = {
        {{"--save-file", records},
         "--save-file and the records file are one file, " + records +
             ": each needs a file of its own"},
        {{"--save-file", "data/../data/cavecrawl/records.tsv"},
         "--save-file and the records file are one file, " + records +
             ": each needs a file of its own"},
        {{"--save-file", "r.tsv", "--records-file", "./r.tsv"},
         "--save-file would write into another file of the game"},
        {{"--save-file", "linked.ini"},
         "--save-file and the settings file are one file, " +
             (folder / "config" / "cavecrawl" / "settings.ini").string() +
             ": each needs a file of its own"},
        {{"--records-file", save},
         "--records-file and the run save are one file, " + save +
             ": each needs a file of its own"},
        {{"--record", "hard.tsv"},
         "--record and the records file are one file, " + records +
             ": each needs a file of its own"},
        {{"--record", "a.txt", "--save-file", "./a.txt.partial"},
         "--save-file would write into another file of the game"},
        {{"--replay", "hard.tsv", "--record", "runs/../hard.tsv"},
         "--record would overwrite the replay it plays"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(refusalOf(c.arguments), c.refusal) << c.arguments.back();
    }
}

// The counterpart to the refusals: with no arguments the game's own default files must count as
// apart too, and files named on the command line are taken when they differ.
TEST_F(FilesApart, FilesOfTheirOwnAreTaken) {
    EXPECT_EQ(refusalOf({}), "");
    EXPECT_EQ(refusalOf({"--save-file", "my.save", "--records-file", "my.tsv"}), "");
    EXPECT_EQ(refusalOf({"--replay", "a.txt", "--headless", "--records-file", "a.tsv"}), "");
    EXPECT_EQ(refusalOf({"--record", "a.txt", "--save-file", "a.save"}), "");
}

} // namespace
