// Whole runs recorded by cavecrawl-autoplay, played back by the game: each
// must end exactly as it ended when it was recorded, and keep the record of
// how it ended. A deliberate change to the rules or the generator shows up
// here as a reviewed change of the recordings (rewrite one with:
// cavecrawl-autoplay --seed N --frames 4800 --record tests/app/replays/seed-N.txt,
// run inside assets/, and keep its "Replay finished" line as seed-N.summary;
// the won run was recorded whole, with the options of its command line below).
#include "support/ProcessRun.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const std::string replays = CAVECRAWL_SOURCE_DIR "/tests/app/replays/";

std::string lastLineOf(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    std::string last;
    while (std::getline(lines, line)) {
        if (!line.empty()) {
            last = line;
        }
    }
    return last;
}

// The outcome column of the records file's one run; empty without one.
std::string outcomeOf(const std::string& records) {
    std::istringstream lines(records);
    std::string header;
    std::string run;
    std::getline(lines, header);
    std::getline(lines, run);
    std::istringstream cells(run);
    std::string cell;
    for (int column = 0; column <= 2 && std::getline(cells, cell, '\t'); ++column) {
    }
    std::string more;
    return std::getline(lines, more) && !more.empty() ? "more than one run" : cell;
}

struct Recorded {
    const char* name;
    // "won", "lost" or "left", as the run's record says.
    const char* outcome;
};

class ReplayRegression : public ::testing::TestWithParam<Recorded> {};

TEST_P(ReplayRegression, RecordedRunEndsAsItDidWhenRecorded) {
    const std::string name = GetParam().name;
    const fs::path records =
        fs::temp_directory_path() /
        ("cavecrawl-replayed-" + std::to_string(::getpid()) + "-" + name + ".tsv");
    fs::remove(records);
    const ProcessRun game = ProcessRun::run(
        CAVECRAWL_GAME_BINARY,
        {"--headless", "--replay", replays + name + ".txt", "--records-file", records.string()},
        CAVECRAWL_SOURCE_DIR "/assets");
    ASSERT_TRUE(game.exited);
    EXPECT_EQ(game.status, 0) << game.standardError;
    EXPECT_EQ(lastLineOf(game.standardOutput),
              lastLineOf(ProcessRun::readFile(replays + name + ".summary")));
    EXPECT_EQ(outcomeOf(ProcessRun::readFile(records.string())), GetParam().outcome);
    fs::remove(records);
}

// Down all five levels without a battle, lost to the guardian, and back to
// the main menu; a battle won on the way down to the last level, lost there
// to two sporelings, and back to the main menu; a run
// won past the guardian and out of the caves, then a look at the records
// (cavecrawl-autoplay --seed 12 --menu-frames 20 --try-on-level 1
// --show-options --show-records, when the autoplayer sought four battles on
// each of the first two levels: its runs now take three times as long).
INSTANTIATE_TEST_SUITE_P(Recorded, ReplayRegression,
                         ::testing::Values(Recorded{"seed-4", "lost"}, Recorded{"seed-14", "lost"},
                                           Recorded{"seed-12", "won"}),
                         [](const auto& info) { return std::string(info.param.name).substr(5); });

} // namespace
