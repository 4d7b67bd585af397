// Whole runs recorded by cavecrawl-autoplay, played back by the game: each
// must end exactly as it ended when it was recorded. A deliberate change to
// the rules or the generator shows up here as a reviewed change of the
// recordings (rewrite one with: cavecrawl-autoplay --seed N --frames 4800
// --record tests/app/replays/seed-N.txt, run inside assets/, and keep its
// "Replay finished" line as seed-N.summary).
#include "support/ProcessRun.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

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

class ReplayRegression : public ::testing::TestWithParam<const char*> {};

TEST_P(ReplayRegression, RecordedRunEndsAsItDidWhenRecorded) {
    const std::string name = GetParam();
    const ProcessRun game =
        ProcessRun::run(CAVECRAWL_GAME_BINARY, {"--headless", "--replay", replays + name + ".txt"},
                        CAVECRAWL_SOURCE_DIR "/assets");
    ASSERT_TRUE(game.exited);
    EXPECT_EQ(game.status, 0) << game.standardError;
    EXPECT_EQ(lastLineOf(game.standardOutput),
              lastLineOf(ProcessRun::readFile(replays + name + ".summary")));
}

// Down all five levels without a battle, and back to the main menu; a battle
// won on the way down to the last level, and back to the main menu.
INSTANTIATE_TEST_SUITE_P(Recorded, ReplayRegression, ::testing::Values("seed-4", "seed-14"),
                         [](const auto& info) { return std::string(info.param).substr(5); });

} // namespace
