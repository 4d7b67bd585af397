/*
 * Starts the real game as a process of its own and judges it by its exit status, its two output
 * streams and the files it leaves. A test writes a replay into its own folder, runs the game on it
 * and compares the text exactly. Tests that stop a game midway start it in the background, wait
 * until its partial recording has grown far enough, send a signal and collect the result. Statuses
 * keep the outcomes apart: 0 for a finished run, 1 for a cut replay or a recording that cannot be
 * written, 2 for a broken replay or command line.
 */
#include "support/ProcessRun.h"
#include "support/RunningProcess.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A folder of replay files for one test, removed afterwards.
class ReplayFiles : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id and test name together keep tests that run at the same time in separate
        // folders.
        folder = fs::temp_directory_path() /
                 ("cavecrawl-replays-" + std::to_string(::getpid()) + "-" + test->name());
        fs::create_directories(folder);
    }

    void TearDown() override { fs::remove_all(folder); }

    // Writes the text unchanged and returns the full path, ready for the command line: the game
    // runs in the folder of the test assets, where a bare name would not be found.
    std::string write(const std::string& name, const std::string& text) const {
        const fs::path path = folder / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    static ProcessRun runGame(const std::vector<std::string>& arguments) {
        return ProcessRun::run(CAVECRAWL_GAME_BINARY, arguments, CAVECRAWL_TEST_ASSETS);
    }

    fs::path folder;
};

// Down past "Options" and "Records" to "Quit", then Confirm: the run ends on
// the eighth frame, long before the replay's frames run out.
const std::string quitFromTheMainMenu = "cavecrawl-replay 1\n"
                                        "seed 42\n"
                                        "16667 -\n"
                                        "16667 Down\n"
                                        "16667 -\n"
                                        "16667 Down\n"
                                        "16667 -\n"
                                        "16667 Down\n"
                                        "16667 -\n"
                                        "16667 Space\n"
                                        "16667 - *600\n"
                                        "end 608\n";

using ReplayProcess = ReplayFiles;

TEST_F(ReplayProcess, HeadlessReplayEndsWhenTheMainMenuQuits) {
    // The replay would last 608 frames. The eighth chooses Quit, so the 600 idle ones after it
    // must not be played.
    const ProcessRun game =
        runGame({"--headless", "--replay", write("quit.txt", quitFromTheMainMenu)});

    ASSERT_TRUE(game.exited);
    EXPECT_EQ(game.status, 0) << game.standardError;
    EXPECT_EQ(game.standardOutput,
              "Seed: 42\nReplay finished: 8 frames, scene main-menu, level 0, party none\n");
    EXPECT_EQ(game.standardError, "");
}

TEST_F(ReplayProcess, ReplayInAWindowEndsWhenTheMainMenuClosesIt) {
    // The same replay without --headless has to give the same frame count and the same closing
    // line. Standard error is left unchecked here except for showing it when the status is wrong.
    const ProcessRun game = runGame({"--replay", write("quit.txt", quitFromTheMainMenu)});

    ASSERT_TRUE(game.exited);
    EXPECT_EQ(game.status, 0) << game.standardError;
    EXPECT_EQ(game.standardOutput,
              "Seed: 42\nReplay finished: 8 frames, scene main-menu, level 0, party none\n");
}

TEST_F(ReplayProcess, HeadlessReplayEndsWhenItsFramesRunOut) {
    // The frames are 3 + 1 + 1 + 20, which is the 25 on the end line and in the output. Nothing in
    // them quits, so the game ends because the replay does.
    const std::string wandering = "cavecrawl-replay 1\n"
                                  "seed 7\n"
                                  "16667 Down *3\n"
                                  "16702 -\n"
                                  "16633 Up+L\n"
                                  "16667 - *20\n"
                                  "end 25\n";
    const ProcessRun game = runGame({"--headless", "--replay", write("wander.txt", wandering)});

    ASSERT_TRUE(game.exited);
    EXPECT_EQ(game.status, 0) << game.standardError;
    EXPECT_EQ(game.standardOutput,
              "Seed: 7\nReplay finished: 25 frames, scene main-menu, level 0, party none\n");
}

// Recording while a replay plays writes the frames that were played, in the
// same form: the replay is its own recording.
TEST_F(ReplayProcess, RecordingAReplayWritesTheSameReplay) {
    // The recording is compared byte for byte, so this text has to be in the form the recorder
    // writes: repeats gathered behind a star, keys in the order L+Up. The bare "17000" is a frame
    // line without even the "-", and it has to come back as such. The frames are 2 + 1 + 1 + 1 +
    // 3, so 8.
    const std::string replay = "cavecrawl-replay 1\n"
                               "seed 123\n"
                               "16667 - *2\n"
                               "16702 Down\n"
                               "16633 -\n"
                               "17000\n"
                               "16667 L+Up *3\n"
                               "end 8\n";
    const std::string recording = (folder / "again.txt").string();
    const ProcessRun game =
        runGame({"--headless", "--replay", write("first.txt", replay), "--record", recording});

    ASSERT_TRUE(game.exited);
    EXPECT_EQ(game.status, 0) << game.standardError;
    EXPECT_EQ(ProcessRun::readFile(recording), replay);
}

TEST_F(ReplayProcess, QuittingWhileRecordingKeepsTheFramesUpToTheQuit) {
    const std::string recording = (folder / "quit-again.txt").string();
    const ProcessRun game = runGame(
        {"--replay", write("quit.txt", quitFromTheMainMenu), "--headless", "--record", recording});

    ASSERT_TRUE(game.exited);
    EXPECT_EQ(game.status, 0) << game.standardError;
    // The recording stops with the frame that quit: it ends with 8, and the line of 600 idle
    // frames is missing because they were not played.
    EXPECT_EQ(ProcessRun::readFile(recording), "cavecrawl-replay 1\n"
                                               "seed 42\n"
                                               "16667 -\n"
                                               "16667 Down\n"
                                               "16667 -\n"
                                               "16667 Down\n"
                                               "16667 -\n"
                                               "16667 Down\n"
                                               "16667 -\n"
                                               "16667 Space\n"
                                               "end 8\n");
}

TEST_F(ReplayFiles, AFinishedRecordingReplacesTheOldOneAndLeavesNothingBeside) {
    // An older file already stands under the name of the recording, so finishing has to replace it
    // and not add to it.
    const std::string recording = write("run.replay", "an older recording\n");
    const ProcessRun game = runGame(
        {"--headless", "--replay", write("quit.txt", quitFromTheMainMenu), "--record", recording});

    ASSERT_TRUE(game.exited);
    EXPECT_EQ(game.status, 0) << game.standardError;
    // A match at position 0 means the file begins with the new header, so nothing of the older
    // text is left in front.
    EXPECT_EQ(ProcessRun::readFile(recording).rfind("cavecrawl-replay 1\nseed 42\n", 0), 0u);
    // The partial file has taken the recording's name by the time the game ends, so no second copy
    // stays behind.
    EXPECT_FALSE(fs::exists(recording + ".partial"));
    EXPECT_EQ(game.standardOutput,
              "Seed: 42\nRecording into " + recording + ".partial; it becomes " + recording +
                  " when the game ends.\nReplay finished: 8 frames, scene main-menu, level 0, "
                  "party none\n");
}

TEST_F(ReplayFiles, RecordingIntoAMissingFolderNamesTheFolder) {
    const fs::path missing = folder / "no-such-folder";
    const std::string recording = (missing / "run.replay").string();
    const ProcessRun game = runGame(
        {"--headless", "--replay", write("quit.txt", quitFromTheMainMenu), "--record", recording});

    ASSERT_TRUE(game.exited);
    // Status 1, unlike the 2 for a replay that cannot be used: the command line and the replay
    // were fine here.
    EXPECT_EQ(game.status, 1);
    EXPECT_EQ(game.standardError, recording + ": cannot write the recording: the folder " +
                                      missing.string() + " does not exist\n");
    // The missing folder is reported and not created.
    EXPECT_FALSE(fs::exists(missing));
}

// A game that records while it plays a replay too long to end by itself, so
// that it can be stopped mid-run.
class RecordingStopped : public ReplayFiles {
protected:
    // A whole recording with a seed and length of its own, so that a test can tell it from what
    // the new game writes.
    static constexpr const char* olderRecording = "cavecrawl-replay 1\nseed 9\n16667 - *2\nend 2\n";

    void SetUp() override {
        // The base has to go first, since it makes the folder that the files below are written
        // into.
        ReplayFiles::SetUp();
        recording = write("run.replay", olderRecording);
        // The name the game gives a recording while it is still being written.
        partial = recording + ".partial";
        // At 16667 microseconds a frame this is about 19 days of play, so a stop in these tests
        // comes from the signal.
        endless = write("endless.txt",
                        "cavecrawl-replay 1\nseed 42\n16667 - *100000000\nend 100000000\n");
    }

    // Starts the game in the background through env, which sets the silent sound driver. The
    // caller owns the process and has to wait for it before reading its final output.
    std::unique_ptr<RunningProcess> start(bool headless) const {
        std::vector<std::string> arguments = {"ALSOFT_DRIVERS=null",
                                              CAVECRAWL_GAME_BINARY,
                                              "--replay",
                                              endless,
                                              "--record",
                                              recording};
        if (headless) {
            arguments.push_back("--headless");
        }
        return std::make_unique<RunningProcess>("env", arguments, CAVECRAWL_TEST_ASSETS);
    }

    // Waits until the partial file holds the given number of frame lines
    // after its header.
    bool waitForFrameLines(RunningProcess& game, int lines) const {
        return game.waitUntil([&] {
            const std::string text = ProcessRun::readFile(partial);
            // The 2 stands for the header lines. Counting line ends leaves out a line that is
            // still being written, so for 3 frame lines the file needs 5 line ends.
            return std::count(text.begin(), text.end(), '\n') >= 2 + lines;
        });
    }

    std::string recording;
    std::string partial;
    std::string endless;
};

// The frames on the whole frame lines of a recording (a line cut inside
// has no line end), counted apart from the game's reader.
std::int64_t framesOnWholeLines(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    std::int64_t frames = 0;
    // getline sets the end-of-file flag when the text runs out before a line end, so the loop
    // stops at a line cut inside without counting it. After two header lines, "16667 - *60" with
    // its line end and then a bare "16667 -" give 60.
    for (int number = 1; std::getline(lines, line) && !lines.eof(); ++number) {
        // The two header lines and the end line hold no frames. The end line's number would
        // otherwise not be skipped but counted as one frame.
        if (number <= 2 || line.rfind("end ", 0) == 0) {
            continue;
        }
        const std::size_t star = line.find('*');
        frames += star == std::string::npos ? 1 : std::stoll(line.substr(star + 1));
    }
    return frames;
}

TEST_F(RecordingStopped, AKillLeavesTheOlderRecordingWholeAndACutOneThatPlays) {
    auto game = start(true);
    ASSERT_TRUE(game->isStarted());
    // Three whole frame lines have to be on disk before the kill, so that the cut recording has
    // something to play.
    ASSERT_TRUE(waitForFrameLines(*game, 3));
    // A process cannot catch SIGKILL, so the game has no chance to finish its recording or tidy
    // up.
    game->signal(SIGKILL);
    const ProcessRun killed = game->wait();
    ASSERT_FALSE(killed.exited);

    // The older recording is replaced when a new one is finished and not before, so a killed game
    // leaves it as it was.
    EXPECT_EQ(ProcessRun::readFile(recording), olderRecording);
    const std::string cut = ProcessRun::readFile(partial);
    const std::int64_t frames = framesOnWholeLines(cut);
    // Where the frames stop: the line after the last whole one, or the one cut inside.
    const auto line = std::count(cut.begin(), cut.end(), '\n') + 1;
    // Three lines have to hold 180 frames or more together, so equal frames are gathered into long
    // runs and not written one to a line.
    ASSERT_GE(frames, 3 * 60);

    const ProcessRun played = runGame({"--headless", "--replay", partial});
    ASSERT_TRUE(played.exited);
    EXPECT_EQ(played.status, 1);
    // The game must play as many frames as the test counted by itself, so a last line cut inside
    // is left out by both.
    EXPECT_EQ(played.standardOutput, "Seed: 42\nReplay finished: " + std::to_string(frames) +
                                         " frames, scene main-menu, level 0, party none\n");
    EXPECT_EQ(played.standardError, partial + ":" + std::to_string(line) +
                                        ": the recording is cut short here (no \"end\" line); " +
                                        std::to_string(frames) + " frames played\n");

    // Started again with the same command before the cut one was sent.
    const ProcessRun again = runGame(
        {"--headless", "--replay", write("quit.txt", quitFromTheMainMenu), "--record", recording});
    // The new game finds the partial file of the killed one, moves it aside and still finishes
    // with status 0.
    EXPECT_EQ(again.status, 0) << again.standardError;
    // Compared with the text read right after the kill, which also shows that playing the partial
    // file did not change it.
    EXPECT_EQ(ProcessRun::readFile(partial + ".bad"), cut);
    EXPECT_EQ(again.standardError, partial +
                                       ": the recording of an earlier run that did not finish; "
                                       "set aside as " +
                                       partial + ".bad\n");
}

// A hang-up (the terminal closed), like Ctrl+C or a terminate request, ends
// the game as its close button does, with the recording finished and in its
// place.
struct Stop {
    const char* name;
    // Chooses between a run without a window and one in a window.
    bool headless;
    int signal;
};

std::ostream& operator<<(std::ostream& out, const Stop& stop) {
    return out << stop.name;
}

// Takes the endless replay and the older recording from its base and the signal to send from the
// parameter.
class RecordingStoppedBySignal : public RecordingStopped,
                                 public ::testing::WithParamInterface<Stop> {};

TEST_P(RecordingStoppedBySignal, FinishesTheRecordingInItsPlace) {
    auto game = start(GetParam().headless);
    // One whole frame line shows that the game is past its start and running frames when the
    // signal comes.
    ASSERT_TRUE(waitForFrameLines(*game, 1));
    game->signal(GetParam().signal);
    const ProcessRun stopped = game->wait();
    // A process ended by the signal itself would not count as exited. This one has to catch it and
    // end by its own exit with status 0.
    ASSERT_TRUE(stopped.exited);
    EXPECT_EQ(stopped.status, 0) << stopped.standardError;

    EXPECT_FALSE(fs::exists(partial));
    const std::string text = ProcessRun::readFile(recording);
    // The older recording has seed 9, so seed 42 here shows that the new one took its place. The
    // pattern stops after the star because how many frames were played depends on timing.
    EXPECT_EQ(text.rfind("cavecrawl-replay 1\nseed 42\n16667 - *", 0), 0u) << text;
    const std::size_t end = text.rfind("end ");
    ASSERT_NE(end, std::string::npos) << text;
    // The number on the end line must equal the frames added up from the lines above it, whatever
    // that number is. The substring runs to the end of the file, so nothing may follow the end
    // line.
    EXPECT_EQ(text.substr(end), "end " + std::to_string(framesOnWholeLines(text)) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordingStoppedBySignal,
                         ::testing::Values(Stop{"HangUpOffScreen", true, SIGHUP},
                                           Stop{"HangUpInAWindow", false, SIGHUP},
                                           Stop{"InterruptOffScreen", true, SIGINT},
                                           Stop{"TerminateOffScreen", true, SIGTERM}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BrokenFile {
    const char* name;
    // Null: no file at all.
    const char* text;
    // What follows the path in the error text, beginning with the line number where there is one.
    const char* message;
};

std::ostream& operator<<(std::ostream& out, const BrokenFile& broken) {
    return out << broken.name;
}

class BrokenReplayFile : public ReplayFiles, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenReplayFile, EndsWithStatusTwoAndNamesTheFileAndLine) {
    // For a null text the path is built but nothing is written, so the game is given the name of a
    // file that does not exist.
    const std::string path = GetParam().text != nullptr ? write("broken.txt", GetParam().text)
                                                        : (folder / "broken.txt").string();
    const ProcessRun game = runGame({"--headless", "--replay", path});

    ASSERT_TRUE(game.exited);
    EXPECT_EQ(game.status, 2);
    EXPECT_EQ(game.standardError, path + GetParam().message + "\n");
    // Not even the seed is printed, so the replay is refused before the game starts.
    EXPECT_EQ(game.standardOutput, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenReplayFile,
    ::testing::Values(
        BrokenFile{"Missing", nullptr, ": cannot open the replay file"},
        BrokenFile{"DamagedBeforeTheCut", "cavecrawl-replay 1\nseed 42\n16667 Do\n16667 -",
                   ":3: unknown key \"Do\" in \"Do\""},
        BrokenFile{"Garbage",
                   "\x7f"
                   "ELF\x02\x01\x01 garbage\n",
                   ":1: not a Cave Crawl replay (the first line should be "
                   "\"cavecrawl-replay 1\")"},
        BrokenFile{"WrongVersion", "cavecrawl-replay 9\nseed 1\nend 0\n",
                   ":1: replay version \"9\" is not supported; this game plays "
                   "\"cavecrawl-replay 1\""},
        BrokenFile{"CorruptedFrame", "cavecrawl-replay 1\nseed 42\n16667 -\n1#667 Up\nend 2\n",
                   ":4: bad frame time \"1#667\" (whole microseconds from 0 to 3600000000)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReplayFiles, AFolderGivenAsTheReplayIsNamedAsOne) {
    const ProcessRun game = runGame({"--headless", "--replay", folder.string()});

    ASSERT_TRUE(game.exited);
    EXPECT_EQ(game.status, 2);
    // A folder gets a message of its own instead of the one for a file that cannot be opened.
    EXPECT_EQ(game.standardError, folder.string() + ": is a folder, not a replay file\n");
}

// A recording the game could not finish: it plays up to where it stops.
struct CutFile {
    const char* name;
    const char* text;
    // Frames on whole lines, which are the ones played.
    int frames;
    // Where the cut is reported: the line cut inside, or the one that would have come next.
    int line;
};

std::ostream& operator<<(std::ostream& out, const CutFile& cut) {
    return out << cut.name;
}

class CutReplayFile : public ReplayFiles, public ::testing::WithParamInterface<CutFile> {};

TEST_P(CutReplayFile, PlaysUpToTheCutSaysWhereAndEndsWithStatusOne) {
    const std::string path = write("cut.txt", GetParam().text);
    const ProcessRun game = runGame({"--headless", "--replay", path});

    ASSERT_TRUE(game.exited);
    // What is there gets played and reported as usual, and the status of 1 tells the caller that
    // the recording was not whole.
    EXPECT_EQ(game.status, 1);
    const std::string frames = std::to_string(GetParam().frames);
    EXPECT_EQ(game.standardOutput, "Seed: 42\nReplay finished: " + frames +
                                       " frames, scene main-menu, level 0, party none\n");
    EXPECT_EQ(game.standardError, path + ":" + std::to_string(GetParam().line) +
                                      ": the recording is cut short here (no \"end\" line); " +
                                      frames + " frames played\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CutReplayFile,
    ::testing::Values(CutFile{"AfterAWholeLine", "cavecrawl-replay 1\nseed 42\n16667 - *9\n", 9, 4},
                      CutFile{"InsideALine", "cavecrawl-replay 1\nseed 42\n16667 -\n16667 Do", 1,
                              4},
                      CutFile{"BeforeAnyFrame", "cavecrawl-replay 1\nseed 42\n", 0, 3}),
    [](const auto& info) { return std::string(info.param.name); });

struct CommandLine {
    const char* name;
    std::vector<std::string> arguments;
    // The fault itself, without its line end. The usage has to follow it directly.
    const char* firstLine;
};

std::ostream& operator<<(std::ostream& out, const CommandLine& line) {
    return out << line.name;
}

class BadCommandLine : public ::testing::TestWithParam<CommandLine> {};

TEST_P(BadCommandLine, PrintsTheFaultAndTheUsageOnStandardErrorAndEndsWithStatusTwo) {
    const ProcessRun game =
        ProcessRun::run(CAVECRAWL_GAME_BINARY, GetParam().arguments, CAVECRAWL_TEST_ASSETS);

    ASSERT_TRUE(game.exited);
    EXPECT_EQ(game.status, 2);
    // The error text has to begin with the fault and the usage line; what comes after them is not
    // compared in full.
    EXPECT_EQ(game.standardError.rfind(
                  std::string(GetParam().firstLine) + "\nUsage: cavecrawl [options]\n", 0),
              0u)
        << game.standardError;
    // One option from the list is enough to show that the usage goes on below its first line.
    EXPECT_NE(game.standardError.find("--replay FILE"), std::string::npos);
    EXPECT_EQ(game.standardOutput, "");
}

// A lone --headless and a --replay without its value fail although both options exist. In the last
// case "r.tsv" and "./r.tsv" differ as text but lead to one file, so the game has to compare where
// the paths lead.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadCommandLine,
    ::testing::Values(
        CommandLine{"Unknown", {"--fast"}, "cavecrawl: unknown option \"--fast\""},
        CommandLine{"BadSeed",
                    {"--seed", "x"},
                    "cavecrawl: --seed needs a whole number from 0 to 2147483647, not \"x\""},
        CommandLine{"MissingValue", {"--replay"}, "cavecrawl: --replay needs a value"},
        CommandLine{"HeadlessAlone",
                    {"--headless"},
                    "cavecrawl: --headless needs --replay: nobody could play the game"},
        CommandLine{"OneFileSpelledTwice",
                    {"--save-file", "r.tsv", "--records-file", "./r.tsv"},
                    "cavecrawl: --save-file would write into another file of the game"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLineHelp, ListsEveryOptionOnStandardOutput) {
    const ProcessRun game =
        ProcessRun::run(CAVECRAWL_GAME_BINARY, {"--help"}, CAVECRAWL_TEST_ASSETS);

    ASSERT_TRUE(game.exited);
    // Help that was asked for is a success on standard output, while the usage after a fault goes
    // to standard error with status 2.
    EXPECT_EQ(game.status, 0);
    // Options are looked for together with the name of their value, so a help text that lost the
    // "N" or "FILE" fails too.
    for (const char* option : {"--help", "--version", "--seed N", "--record FILE", "--replay FILE",
                               "--headless", "--screenshots DIR", "--fps N"}) {
        EXPECT_NE(game.standardOutput.find(option), std::string::npos) << option;
    }
    EXPECT_EQ(game.standardError, "");
}

// CAVECRAWL_VERSION is the CMake project's version, which the package is named with.
TEST(CommandLineVersion, PrintsTheNameAndTheProjectVersionOnlyAndEndsWithStatusZero) {
    const ProcessRun game =
        ProcessRun::run(CAVECRAWL_GAME_BINARY, {"--version"}, CAVECRAWL_TEST_ASSETS);

    ASSERT_TRUE(game.exited);
    EXPECT_EQ(game.status, 0);
    // The compiler joins the three literals into one. Comparing the whole output rules out any
    // further line, so a script can read the version from it.
    EXPECT_EQ(game.standardOutput, "Cave Crawl " CAVECRAWL_VERSION "\n");
    EXPECT_EQ(game.standardError, "");
}

} // namespace
