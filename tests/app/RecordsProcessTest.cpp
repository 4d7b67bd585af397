// The records from the command line and in a replayed game: --records needs
// no display, and a replay keeps no record of its own unless told where.
#include "support/ProcessRun.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The nine columns of the file, which is where the 9 in the message about a damaged line comes
// from.
const std::string header =
    "ended\tseed\toutcome\tdeepest\tseconds\tbattles\tfelled\tparty\tending\n";
const std::string lostRun =
    "2026-12-18T02:10:00Z\t7\tlost\t3\t421\t6\t6 bats\tHero level 2 (Knife)\tfell on level 3\n";
const std::string wonRun = "2026-12-18T03:00:00Z\t1765800000\twon\t5\t1754\t15\t20 bats\tHero "
                           "level 5 (Knife)\twon the caves\n";

// The seconds in the file turn into minutes and seconds: 1754 is 29 times 60 and 14, so 29:14, and
// 421 is 7:01. The won run ranks above the lost one. The felled foes and the party are in the file
// but not in this table.
const std::string expectedTable =
    "Rank  Outcome  Deepest  Time   Battles  Seed        Ended                 Ending\n"
    "1     won      5        29:14  15       1765800000  2026-12-18T03:00:00Z  won the caves\n"
    "2     lost     3        7:01   6        7           2026-12-18T02:10:00Z  fell on level 3\n";

// Down to Records and open it, close it with a fresh Space, then down to
// Quit: the run ends on the twelfth frame.
const std::string visitTheRecordsAndQuit = "cavecrawl-replay 1\n"
                                           "seed 42\n"
                                           "16667 -\n"
                                           "16667 Down\n"
                                           "16667 -\n"
                                           "16667 Down\n"
                                           "16667 -\n"
                                           "16667 Space\n"
                                           "16667 -\n"
                                           "16667 Space\n"
                                           "16667 -\n"
                                           "16667 Down\n"
                                           "16667 -\n"
                                           "16667 Space\n"
                                           "16667 - *600\n"
                                           "end 612\n";

class RecordsProcess : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("cavecrawl-records-process-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        // The data folder is named but not made, so that a test can tell from its existence
        // whether the game wrote anything there.
        dataHome = folder / "data";
    }
    void TearDown() override { fs::remove_all(folder); }

    void writeFile(const fs::path& path, const std::string& text) const {
        // Makes the folders on the way first, because opening a stream for writing does not create
        // them.
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    // The game with the player's data folder in the test's own, and with no
    // display at all when asked.
    ProcessRun runGame(const std::vector<std::string>& arguments, bool display,
                       const fs::path& workingFolder) const {
        std::vector<std::string> command = {"XDG_DATA_HOME=" + dataHome.string()};
        if (!display) {
            // The -u options, which remove a variable, go in front of the assignment because env
            // stops reading options at the first word that is not one. With both display variables
            // gone, a game that tried to open a window would fail.
            command.insert(command.begin(), {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY"});
        }
        // The game's path comes after env's own words, and what follows it is passed on to the
        // game.
        command.push_back(CAVECRAWL_GAME_BINARY);
        command.insert(command.end(), arguments.begin(), arguments.end());
        return ProcessRun::run("env", command, workingFolder);
    }

    fs::path folder;
    fs::path dataHome;
};

TEST_F(RecordsProcess, RecordsPrintsTheBestRunsWithoutADisplayAndNamesDamagedLines) {
    const fs::path records = dataHome / "cavecrawl" / "records.tsv";
    const std::string text = header + lostRun + "not a run\n" + wonRun;
    writeFile(records, text);

    const ProcessRun game = runGame({"--records"}, false, folder);

    ASSERT_TRUE(game.exited);
    EXPECT_EQ(game.status, 0) << game.standardError;
    EXPECT_EQ(game.standardOutput, expectedTable);
    EXPECT_EQ(game.standardError,
              records.string() +
                  ":3: expected 9 columns separated by tabs, found 1; the line is skipped\n");
    // Listing the runs leaves the file byte for byte as it was, the damaged line included.
    EXPECT_EQ(ProcessRun::readFile(records), text);
}

TEST_F(RecordsProcess, RecordsReadsTheFileNamedOnTheCommandLine) {
    // Here the won run comes first in the file and in the test above it comes last. Both give the
    // same table, so the order comes from the ranking.
    writeFile(folder / "runs.tsv", header + wonRun + lostRun);

    // The bare file name is looked up from the working folder, which is the test's own folder
    // here.
    const ProcessRun game = runGame({"--records", "--records-file", "runs.tsv"}, false, folder);

    ASSERT_TRUE(game.exited);
    EXPECT_EQ(game.status, 0) << game.standardError;
    EXPECT_EQ(game.standardOutput, expectedTable);
    EXPECT_EQ(game.standardError, "");
}

TEST_F(RecordsProcess, RecordsWithNoFileYetSaysSo) {
    const ProcessRun game = runGame({"--records"}, false, folder);

    ASSERT_TRUE(game.exited);
    EXPECT_EQ(game.status, 0) << game.standardError;
    EXPECT_EQ(game.standardOutput,
              "Rank  Outcome  Deepest  Time  Battles  Seed  Ended  Ending\nNo runs yet.\n");
    // Asking for the records of a player who has none must not create the data folder.
    EXPECT_FALSE(fs::exists(dataHome));
}

TEST_F(RecordsProcess, AReplayVisitsTheRecordsScreenAndWritesNothing) {
    writeFile(folder / "visit.replay", visitTheRecordsAndQuit);

    const ProcessRun game = runGame({"--headless", "--replay", (folder / "visit.replay").string()},
                                    true, CAVECRAWL_TEST_ASSETS);

    ASSERT_TRUE(game.exited);
    EXPECT_EQ(game.status, 0) << game.standardError;
    // The replay holds 612 frames, but Quit is chosen on the twelfth and the idle 600 after it are
    // not played.
    EXPECT_EQ(game.standardOutput,
              "Seed: 42\nReplay finished: 12 frames, scene main-menu, level 0, party none\n");
    EXPECT_FALSE(fs::exists(dataHome)) << "a replay keeps no records in the player's folder";
}

TEST_F(RecordsProcess, AReplayGivenARecordsFileReadsItAndLeavesItAsItWas) {
    const fs::path records = folder / "runs.tsv";
    const std::string text = header + lostRun + "damaged\n" + wonRun;
    writeFile(records, text);
    writeFile(folder / "visit.replay", visitTheRecordsAndQuit);

    const ProcessRun game = runGame({"--headless", "--replay", (folder / "visit.replay").string(),
                                     "--records-file", records.string()},
                                    true, CAVECRAWL_TEST_ASSETS);

    ASSERT_TRUE(game.exited);
    EXPECT_EQ(game.status, 0) << game.standardError;
    // The screen is opened during the replay, and the damaged line is named a single time.
    EXPECT_EQ(game.standardError,
              records.string() +
                  ":3: expected 9 columns separated by tabs, found 1; the line is skipped\n");
    EXPECT_EQ(ProcessRun::readFile(records), text);
    EXPECT_FALSE(fs::exists(dataHome));
}

} // namespace

namespace {

// The committed seed-14 run ends when its party falls on the last level.
TEST_F(RecordsProcess, AReplayedRunThatEndsAddsItsLineOnlyToTheFileItWasGiven) {
    const std::string replay = CAVECRAWL_SOURCE_DIR "/tests/app/replays/seed-14.txt";
    // Played first without a records file, so that the check on the data folder shows the run's
    // end alone writes nothing there.
    const ProcessRun without =
        runGame({"--headless", "--replay", replay}, true, CAVECRAWL_TEST_ASSETS);
    ASSERT_TRUE(without.exited);
    EXPECT_EQ(without.status, 0) << without.standardError;
    EXPECT_FALSE(fs::exists(dataHome));

    // The file does not exist yet, so the game has to write the header as well as the run.
    const fs::path records = folder / "runs.tsv";
    const ProcessRun with =
        runGame({"--headless", "--replay", replay, "--records-file", records.string()}, true,
                CAVECRAWL_TEST_ASSETS);
    ASSERT_TRUE(with.exited);
    EXPECT_EQ(with.status, 0) << with.standardError;
    std::istringstream lines(ProcessRun::readFile(records));
    std::string headerLine;
    std::string runLine;
    std::string more;
    ASSERT_TRUE(std::getline(lines, headerLine));
    // getline drops the line end, which is put back to compare with the header as it stands in a
    // file.
    EXPECT_EQ(headerLine + "\n", header);
    ASSERT_TRUE(std::getline(lines, runLine));
    // The tabs at both ends make these whole columns: seed 14, lost, deepest level 5. A seed such
    // as 114 would not match.
    EXPECT_NE(runLine.find("\t14\tlost\t5\t"), std::string::npos) << runLine;
    EXPECT_NE(runLine.find("\tfell to "), std::string::npos) << runLine;
    EXPECT_NE(runLine.find(" on level 5"), std::string::npos) << runLine;
    EXPECT_FALSE(std::getline(lines, more)) << "one line for one run";
}

} // namespace
