/*
 * Starts the built programs as child processes and judges them from outside, by exit status and
 * output. The parameterised suite runs them through env with DISPLAY unset or naming a display
 * that cannot be opened, and expects one line of advice on standard error. The second fixture
 * forks an Xvfb that ends with its last client, learns its display number through a pipe and lets
 * the game play a short replay there.
 */
#include "support/ProcessRun.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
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

// GoogleTest takes only letters, digits and underscores in these names, and no two alike, so a new
// case needs a name of that kind.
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
    // env reads its own options and assignments only before the program's name, so the display
    // part must come first. It then replaces itself with the program, so the status or signal seen
    // below is the program's own.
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

// In a window the advice ends in the bare program name, even when --seed 5 was given; the headless
// and autoplay cases expect the whole command line back.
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

namespace {

// An X server of the test's own that ends as soon as its last client leaves:
// what a bare Xvfb under xvfb-run does too, but by a reset, which a client
// connecting meanwhile fails to reach only now and then.
class ServerEndingWithItsLastClient : public ::testing::Test {
protected:
    void SetUp() override {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        server = ::fork();
        // The child becomes Xvfb, which picks a free display number itself and writes it to the
        // pipe because of -displayfd. If Xvfb cannot be started, the child leaves by _exit, which
        // runs none of the exit handlers copied from the test program.
        if (server == 0) {
            ::close(ready[0]);
            const std::string fd = std::to_string(ready[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-terminate", "-nolisten", "tcp",
                     "-screen", "0", "640x480x24", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(ready[1]);
        // Read to the line's end: the server ends when it cannot write it all.
        std::string number;
        char digit = 0;
        // The parent has closed its copy of the write end, so a child that ended early makes read
        // return 0 instead of blocking. A server on display 99 writes "99" and a newline, which
        // makes display ":99".
        while (::read(ready[0], &digit, 1) == 1 && digit != '\n') {
            number += digit;
        }
        ::close(ready[0]);
        if (number.empty()) {
            GTEST_SKIP() << "no Xvfb to start";
        }
        display = ":" + number;
    }

    void TearDown() override {
        // The test above zero matters after a failed fork, as kill with -1 would signal every
        // process it may. WNOHANG gives 0 while the server still runs; one that has already ended
        // is reaped by this very call and must not be signalled.
        if (server > 0 && ::waitpid(server, nullptr, WNOHANG) == 0) {
            ::kill(server, SIGTERM);
            ::waitpid(server, nullptr, 0);
        }
    }

    pid_t server = -1;
    std::string display;
};

// A check that closed the server's only connection before the window opened its own would end the
// server, and the game would then find no display.
TEST_F(ServerEndingWithItsLastClient, TheGameStartsAndEndsAsUsual) {
    const fs::path folder =
        fs::temp_directory_path() / ("cavecrawl-terminating-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string quit = (folder / "quit.replay").string();
    std::ofstream(quit) << "cavecrawl-replay 1\nseed 5\n16667 -\n16667 Down\n16667 -\n16667 Down\n"
                           "16667 -\n16667 Down\n16667 -\n16667 Space\nend 8\n";
    // The game's check of the display must not take the server with it.
    const ProcessRun game = ProcessRun::run(
        "env",
        {"DISPLAY=" + display, "ALSOFT_DRIVERS=null", "XDG_DATA_HOME=" + folder.string(),
         "XDG_CONFIG_HOME=" + folder.string(), CAVECRAWL_GAME_BINARY, "--replay", quit},
        CAVECRAWL_TEST_ASSETS);
    // Done before the assertions, since a failing ASSERT_TRUE returns from the test at once.
    fs::remove_all(folder);

    ASSERT_TRUE(game.exited) << "ended by a signal: " << game.standardError;
    EXPECT_EQ(game.status, 0) << game.standardError;
    EXPECT_EQ(game.standardOutput,
              "Seed: 5\nReplay finished: 8 frames, scene main-menu, level 0, party none\n");
}

} // namespace
