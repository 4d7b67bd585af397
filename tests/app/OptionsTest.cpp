#include "app/Options.h"
#include "core/InvalidArgumentException.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

TEST(Options, NoArgumentsKeepTheUsualGame) {
    const Options options = Options::parse({});
    EXPECT_FALSE(options.help);
    EXPECT_FALSE(options.version);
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

std::ostream& operator<<(std::ostream& out, const BadCommandLine& bad) {
    return out << bad.name;
}

class OptionFaults : public ::testing::TestWithParam<BadCommandLine> {};

TEST_P(OptionFaults, AreNamed) {
    try {
        Options::parse(GetParam().arguments);
        FAIL() << "accepted " << GetParam().name;
    } catch (const InvalidArgumentException& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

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
