#include "support/ProcessRun.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A program of the build started where no X display can be opened: it must
// not abort inside SFML, but end with status 1 and say how to run it.
struct NoDisplayRun {
    const char* name;
    // "-u DISPLAY", or an assignment for env.
    std::vector<std::string> display;
    const char* program;
    std::vector<std::string> arguments;
    std::string message;
};

std::string nameOf(const ::testing::TestParamInfo<NoDisplayRun>& info) {
    return info.param.name;
}

const char* const advice = ". It draws through an X display, in a window and off screen alike: "
                           "start it in a desktop session, or without a screen under a virtual "
                           "display: xvfb-run -a ";

class WithoutADisplay : public ::testing::TestWithParam<NoDisplayRun> {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("cavecrawl-nodisplay-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }

    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
};

TEST_P(WithoutADisplay, EndsWithStatusOneAndSaysHowToRunIt) {
    std::vector<std::string> arguments = GetParam().display;
    arguments.push_back(GetParam().program);
    arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    const ProcessRun run = ProcessRun::run("env", arguments, folder);

    ASSERT_TRUE(run.exited) << "ended by a signal: " << run.standardError;
    EXPECT_EQ(run.status, 1) << run.standardError;
    EXPECT_EQ(run.standardError, GetParam().message + "\n");
    EXPECT_EQ(run.standardOutput, "");
    EXPECT_FALSE(fs::exists(folder / "shots")) << "nothing is made before the check";
}

const std::vector<std::string> unset = {"-u", "DISPLAY"};
const std::vector<std::string> nothingThere = {"DISPLAY=:4093"};
const std::string notSet = "DISPLAY is not set";
const std::string cannotOpen = "the display \":4093\" that DISPLAY names cannot be opened";
const std::string replay = CAVECRAWL_SOURCE_DIR "/docs/screens.replay";

INSTANTIATE_TEST_SUITE_P(
    Programs, WithoutADisplay,
    ::testing::Values(
        NoDisplayRun{"GameInAWindowWithDisplayUnset",
                     unset,
                     CAVECRAWL_GAME_BINARY,
                     {},
                     "cavecrawl: " + notSet + advice + "cavecrawl"},
        NoDisplayRun{"GameInAWindowOnADisplayNamingNothing",
                     nothingThere,
                     CAVECRAWL_GAME_BINARY,
                     {"--seed", "5"},
                     "cavecrawl: " + cannotOpen + advice + "cavecrawl"},
        NoDisplayRun{"HeadlessReplayWithDisplayUnset",
                     unset,
                     CAVECRAWL_GAME_BINARY,
                     {"--headless", "--replay", replay},
                     "cavecrawl: " + notSet + advice + "cavecrawl --headless --replay " + replay},
        NoDisplayRun{"HeadlessScreenshotsOnADisplayNamingNothing",
                     nothingThere,
                     CAVECRAWL_GAME_BINARY,
                     {"--headless", "--replay", replay, "--screenshots", "shots"},
                     "cavecrawl: " + cannotOpen + advice + "cavecrawl --headless --replay " +
                         replay + " --screenshots shots"},
        NoDisplayRun{"AutoplayWithDisplayUnset",
                     unset,
                     CAVECRAWL_AUTOPLAY_BINARY,
                     {"--seed", "3", "--runs", "2"},
                     "cavecrawl-autoplay: " + notSet + advice +
                         "cavecrawl-autoplay --seed 3 --runs 2"}),
    nameOf);

} // namespace
