// The game with the player's files as a hostile user leaves them: what is no
// file is named and left alone without a wait, a second game keeps nothing,
// and a save stays whole whatever a terminate request interrupts.
#include "core/LockFile.h"
#include "core/RunSaveFile.h"
#include "support/HostileFiles.h"
#include "support/ProcessRun.h"
#include "support/RunningProcess.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A replay from the frame lines given, with its header and end.
std::string replayOf(const std::vector<std::string>& frames) {
    // Builds the text that --replay reads: two header lines, a line of 16667 microseconds for each
    // entry, and an end line with the number of frames. That number has to match the lines above
    // it, so it is summed while they are written.
    std::string text = "cavecrawl-replay 1\nseed 7\n";
    long count = 0;
    for (const std::string& frame : frames) {
        text += "16667 " + frame + "\n";
        // A line without a star is one frame and a line with one is as many as the number after
        // it. The entries "-", "Space" and "- *120" give 1 + 1 + 120, so "end 122".
        const std::size_t star = frame.find('*');
        count += star == std::string::npos ? 1 : std::stol(frame.substr(star + 1));
    }
    return text + "end " + std::to_string(count) + "\n";
}

// Down past Options and Records to Quit.
const std::string quitAtOnce = replayOf({"-", "Down", "-", "Down", "-", "Down", "-", "Space"});

// Into the cave, out again through the game menu's Quit (which keeps the
// run), and down past Continue, Options and Records to Quit.
const std::string keepARunAndQuit =
    replayOf({"-", "Space", "- *120", "Escape", "-", "Down", "-", "Space", "- *10", "Down", "-",
              "Down", "-", "Down", "-", "Down", "-", "Space", "- *5"});

// Continue at once, and stay.
const std::string continueAndStay = replayOf({"-", "Space", "- *100000000"});

class PlayerFilesProcess : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run side by side out of each other's
        // folders.
        folder = fs::temp_directory_path() /
                 ("cavecrawl-player-files-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed may have left a folder of the same name, since process ids come
        // round again.
        fs::remove_all(folder);
        // Both folders of the game are made beforehand, so that a test can put a FIFO or a lock in
        // them before the game first starts.
        fs::create_directories(folder / "data" / "cavecrawl");
        fs::create_directories(folder / "config" / "cavecrawl");
        save = folder / "data" / "cavecrawl" / "run.save";
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string write(const std::string& name, const std::string& text) const {
        std::ofstream(folder / name, std::ios::binary) << text;
        return (folder / name).string();
    }

    // Builds the words for env. The NAME=value words have to stand before the game's path, because
    // env takes the first word without an equals sign as the program to run. The two XDG folders
    // lead the game to the test's own files instead of the player's, and the null driver lets
    // OpenAL run without a sound device.
    std::vector<std::string> command(const std::vector<std::string>& arguments) const {
        std::vector<std::string> words = {
            "ALSOFT_DRIVERS=null", "XDG_DATA_HOME=" + (folder / "data").string(),
            "XDG_CONFIG_HOME=" + (folder / "config").string(), CAVECRAWL_GAME_BINARY};
        words.insert(words.end(), arguments.begin(), arguments.end());
        return words;
    }

    ProcessRun runGame(const std::vector<std::string>& arguments) const {
        return ProcessRun::run("env", command(arguments), CAVECRAWL_TEST_ASSETS);
    }

    std::vector<std::string> leftovers() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(save.parent_path())) {
            const std::string name = entry.path().filename().string();
            // With 0 as the start, rfind matches at the front of the name and nowhere else. The
            // leading dot leaves out run.save itself and run.save.lock, so what counts is a hidden
            // file named after the save.
            if (name.rfind(".run.save.", 0) == 0) {
                names.push_back(name);
            }
        }
        return names;
    }

    fs::path folder;
    fs::path save;
};

// Before, a FIFO made the game wait for ever before its window, and a
// folder was renamed to NAME.bad.
TEST_F(PlayerFilesProcess, WhatIsNoFileAtAnyOfThePlayersPathsIsNamedOnceAndLeftAlone) {
    for (const fs::path& path : {save, folder / "data" / "cavecrawl" / "records.tsv",
                                 folder / "config" / "cavecrawl" / "settings.ini"}) {
        // Opening a FIFO to read waits until somebody opens it to write, which nobody does here. A
        // game that opened one of the three plainly would hang instead of ending.
        ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    }
    const std::string quit = write("quit.replay", quitAtOnce);

    const ProcessRun game =
        runGame({"--replay", quit, "--save-file", save.string(), "--records-file",
                 (folder / "data" / "cavecrawl" / "records.tsv").string()});
    ASSERT_TRUE(game.exited);
    EXPECT_EQ(game.status, 0) << game.standardError;
    for (const char* name : {"run.save", "records.tsv", "settings.ini"}) {
        const std::string named = std::string(name) + " is a FIFO, not a file; it is left as it is";
        const std::size_t first = game.standardError.find(named);
        EXPECT_NE(first, std::string::npos) << game.standardError;
        // The second search starts one character after the first hit, so a repeat of the message
        // is found wherever it stands. If there was no first hit, first + 1 wraps round to 0 and
        // the search again finds nothing, so the failure is reported by the check above alone.
        EXPECT_EQ(game.standardError.find(named, first + 1), std::string::npos)
            << "named once: " << game.standardError;
    }
    EXPECT_TRUE(fs::is_fifo(save));
    EXPECT_TRUE(fs::is_fifo(folder / "data" / "cavecrawl" / "records.tsv"));
    EXPECT_TRUE(fs::is_fifo(folder / "config" / "cavecrawl" / "settings.ini"));

    // No --records-file here: the path comes from XDG_DATA_HOME and leads to the same FIFO, which
    // has to read as an empty list.
    const ProcessRun records = runGame({"--records"});
    ASSERT_TRUE(records.exited);
    EXPECT_EQ(records.status, 0);
    EXPECT_NE(records.standardOutput.find("No runs yet."), std::string::npos);
}

TEST_F(PlayerFilesProcess, ARecordingThatCannotBeWrittenEndsTheGameBeforeItsWindow) {
    for (const HostileFile& hostile : HostileFile::all()) {
        const fs::path recording = folder / (std::string(hostile.name) + ".replay");
        // A kind of file that this machine cannot make is passed over, and the loop goes on with
        // the next kind.
        if (!hostile.make(recording)) {
            continue;
        }
        const std::string before = HostileFile::describe(recording);
        const ProcessRun game = runGame({"--record", recording.string()});
        ASSERT_TRUE(game.exited) << hostile.name;
        EXPECT_EQ(game.status, 1) << hostile.name;
        EXPECT_EQ(game.standardOutput, "") << hostile.name << ": the game did not start";
        EXPECT_EQ(game.standardError, recording.string() + ": cannot write the recording: it is " +
                                          hostile.what + "\n");
        // The description taken before the game ran must still fit, so the refusal neither
        // replaced nor changed what was there.
        EXPECT_EQ(HostileFile::describe(recording), before) << hostile.name;
    }
}

TEST_F(PlayerFilesProcess, ASecondGameKeepsNoRunsOrRecordsAndSaysWhy) {
    // The test itself plays the first game by holding the lock beside the save. The object has to
    // live until the second game has ended, as it does in this scope.
    const LockFile first(save.string() + ".lock");
    ASSERT_EQ(first.getState(), LockFile::State::Held);
    const fs::path records = folder / "data" / "cavecrawl" / "records.tsv";

    const ProcessRun second =
        runGame({"--headless", "--replay", write("keep.replay", keepARunAndQuit), "--save-file",
                 save.string(), "--records-file", records.string()});
    ASSERT_TRUE(second.exited);
    EXPECT_EQ(second.status, 0) << second.standardError;
    // The whole error text is compared, so one message has to cover both the save and the records.
    EXPECT_EQ(second.standardError,
              save.string() +
                  ": another Cave Crawl is running that keeps its runs here (it holds " +
                  save.string() + ".lock); this one keeps no runs or records\n");
    // The same replay leaves a save when the lock is free, as the next test requires, so a missing
    // file here comes from the lock and not from the keys played.
    EXPECT_FALSE(fs::exists(save));
    EXPECT_FALSE(fs::exists(records));
}

TEST_F(PlayerFilesProcess, ASaveStaysWholeWhateverTerminateRequestsInterrupt) {
    // This run puts a whole save in place, which the three attempts below then continue and
    // interrupt.
    const ProcessRun first =
        runGame({"--headless", "--replay", write("keep.replay", keepARunAndQuit), "--save-file",
                 save.string()});
    ASSERT_TRUE(first.exited);
    ASSERT_EQ(first.status, 0) << first.standardError;
    ASSERT_TRUE(fs::exists(save));

    const std::string stay = write("stay.replay", continueAndStay);
    const std::string partial = (folder / "stay.record.partial").string();
    for (int attempt = 0; attempt < 3; ++attempt) {
        RunningProcess game("env",
                            command({"--headless", "--replay", stay, "--save-file", save.string(),
                                     "--record", (folder / "stay.record").string()}),
                            CAVECRAWL_TEST_ASSETS);
        // At once, as the game starts; then once it has continued the run
        // (the recording holds the frame that chose Continue).
        if (attempt > 0) {
            ASSERT_TRUE(game.waitUntil([&partial] {
                const std::string text = ProcessRun::readFile(partial);
                // Two header lines and the lines for "-" and "Space" make the four line ends
                // waited for.
                return std::count(text.begin(), text.end(), '\n') >= 4;
            }));
        }
        // The first ends the game, which keeps its run; the second ends it at once.
        game.signal(SIGTERM);
        // Signals of this kind do not queue, so the two may reach the game as one. The save has to
        // be whole in either case.
        game.signal(SIGTERM);
        // The save is read after the process is gone, so that nothing can still be writing to it.
        game.wait();

        std::ifstream kept(save);
        EXPECT_NO_THROW(RunSaveFile::read(kept, save.string())) << "attempt " << attempt;
    }
    // A start removes what a killed game left half written.
    const ProcessRun last = runGame(
        {"--headless", "--replay", write("quit.replay", quitAtOnce), "--save-file", save.string()});
    EXPECT_EQ(last.status, 0) << last.standardError;
    EXPECT_EQ(leftovers(), std::vector<std::string>());
}

} // namespace
