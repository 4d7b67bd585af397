#include "support/ProcessRun.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A folder of replay files for one test, removed afterwards.
class ReplayFiles : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::temp_directory_path() /
                 ("cavecrawl-replays-" + std::to_string(::getpid()) + "-" + test->name());
        fs::create_directories(folder);
    }

    void TearDown() override { fs::remove_all(folder); }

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

// Down past "Options" to "Quit", then Confirm: the run ends on the sixth
// frame, long before the replay's frames run out.
const std::string quitFromTheMainMenu = "cavecrawl-replay 1\n"
                                        "seed 42\n"
                                        "16667 -\n"
                                        "16667 Down\n"
                                        "16667 -\n"
                                        "16667 Down\n"
                                        "16667 -\n"
                                        "16667 Space\n"
                                        "16667 - *600\n"
                                        "end 606\n";

using ReplayProcess = ReplayFiles;

TEST_F(ReplayProcess, HeadlessReplayEndsWhenTheMainMenuQuits) {
    const ProcessRun game =
        runGame({"--headless", "--replay", write("quit.txt", quitFromTheMainMenu)});

    ASSERT_TRUE(game.exited);
    EXPECT_EQ(game.status, 0) << game.standardError;
    EXPECT_EQ(game.standardOutput,
              "Seed: 42\nReplay finished: 6 frames, scene main-menu, level 0, party none\n");
    EXPECT_EQ(game.standardError, "");
}

TEST_F(ReplayProcess, ReplayInAWindowEndsWhenTheMainMenuClosesIt) {
    const ProcessRun game = runGame({"--replay", write("quit.txt", quitFromTheMainMenu)});

    ASSERT_TRUE(game.exited);
    EXPECT_EQ(game.status, 0) << game.standardError;
    EXPECT_EQ(game.standardOutput,
              "Seed: 42\nReplay finished: 6 frames, scene main-menu, level 0, party none\n");
}

TEST_F(ReplayProcess, HeadlessReplayEndsWhenItsFramesRunOut) {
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
    EXPECT_EQ(ProcessRun::readFile(recording), "cavecrawl-replay 1\n"
                                               "seed 42\n"
                                               "16667 -\n"
                                               "16667 Down\n"
                                               "16667 -\n"
                                               "16667 Down\n"
                                               "16667 -\n"
                                               "16667 Space\n"
                                               "end 6\n");
}

struct BrokenFile {
    const char* name;
    // Null: no file at all.
    const char* text;
    const char* message;
};

std::ostream& operator<<(std::ostream& out, const BrokenFile& broken) {
    return out << broken.name;
}

class BrokenReplayFile : public ReplayFiles, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenReplayFile, EndsWithStatusTwoAndNamesTheFileAndLine) {
    const std::string path = GetParam().text != nullptr ? write("broken.txt", GetParam().text)
                                                        : (folder / "broken.txt").string();
    const ProcessRun game = runGame({"--headless", "--replay", path});

    ASSERT_TRUE(game.exited);
    EXPECT_EQ(game.status, 2);
    EXPECT_EQ(game.standardError, path + GetParam().message + "\n");
    EXPECT_EQ(game.standardOutput, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenReplayFile,
    ::testing::Values(
        BrokenFile{"Missing", nullptr, ": cannot open the replay file"},
        BrokenFile{"Truncated", "cavecrawl-replay 1\nseed 42\n16667 -\n16667 Do",
                   ":4: unknown key \"Do\" in \"Do\""},
        BrokenFile{
            "CutBeforeTheEnd", "cavecrawl-replay 1\nseed 42\n16667 - *9\n",
            ":4: the replay ends without its \"end\" line after 9 frames (the file is cut short)"},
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

struct CommandLine {
    const char* name;
    std::vector<std::string> arguments;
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
    EXPECT_EQ(game.standardError.rfind(
                  std::string(GetParam().firstLine) + "\nUsage: cavecrawl [options]\n", 0),
              0u)
        << game.standardError;
    EXPECT_NE(game.standardError.find("--replay FILE"), std::string::npos);
    EXPECT_EQ(game.standardOutput, "");
}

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
                    "cavecrawl: --headless needs --replay: nobody could play the game"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLineHelp, ListsEveryOptionOnStandardOutput) {
    const ProcessRun game =
        ProcessRun::run(CAVECRAWL_GAME_BINARY, {"--help"}, CAVECRAWL_TEST_ASSETS);

    ASSERT_TRUE(game.exited);
    EXPECT_EQ(game.status, 0);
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
    EXPECT_EQ(game.standardOutput, "Cave Crawl " CAVECRAWL_VERSION "\n");
    EXPECT_EQ(game.standardError, "");
}

} // namespace
