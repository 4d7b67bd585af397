/*
 * Checks that a recording grows in a partial file beside its target and takes the target's place
 * on commit. The fixture puts an older recording at the target name, so a test can tell by reading
 * that file whether it was replaced, and gives the recording a report stream whose text is
 * compared whole. Further tests cover leftovers of earlier runs, links, and names that cannot be
 * written, where the constructor has to throw an error that says why.
 */
#include "core/InvalidArgumentException.h"
#include "core/RecordingFile.h"
#include "support/HostileFiles.h"
#include "support/ProcessRun.h"
#include "support/TestFolderName.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A folder for one test, with an older recording in it.
class RecordingFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps two runs of the tests at the same time out of each other's folders.
        folder = fs::temp_directory_path() /
                 ("cavecrawl-recording-" + std::to_string(::getpid()) + "-" + testFolderName());
        fs::create_directories(folder);
        path = folder / "run.replay";
        std::ofstream(path) << "older\n";
    }

    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
    fs::path path;
    std::ostringstream report;
};

TEST_F(RecordingFileTest, WritesBesideTheOlderRecordingUntilCommitted) {
    auto recording = std::make_unique<RecordingFile>(path, report);
    EXPECT_EQ(recording->getPartialPath(), folder / "run.replay.partial");
    // Without the flush the text could still sit in the stream's buffer, and the check of the
    // partial file below would read too little.
    recording->stream() << "newer\n" << std::flush;

    EXPECT_EQ(ProcessRun::readFile(path), "older\n");
    EXPECT_EQ(ProcessRun::readFile(folder / "run.replay.partial"), "newer\n");

    EXPECT_TRUE(recording->commit());
    EXPECT_EQ(ProcessRun::readFile(path), "newer\n");
    EXPECT_FALSE(fs::exists(folder / "run.replay.partial"));
    EXPECT_TRUE(recording->commit()) << "committed once, the answer stays";
}

TEST_F(RecordingFileTest, ARecordingNeverCommittedStaysInItsPartialFile) {
    {
        // The inner block ends the recording's life before the files are read. Nothing is flushed
        // by hand here, so the text must have reached the partial file by the time the object is
        // gone.
        RecordingFile recording(path, report);
        recording.stream() << "cut short";
    }
    EXPECT_EQ(ProcessRun::readFile(path), "older\n");
    EXPECT_EQ(ProcessRun::readFile(folder / "run.replay.partial"), "cut short");
}

// The player may start the game again before sending what a crash left, and
// again: every earlier recording keeps a name of its own.
TEST_F(RecordingFileTest, APartialFileLeftByAnEarlierRunIsSetAsideAndNamed) {
    std::ofstream(folder / "run.replay.partial") << "from a run that was killed\n";
    // With ".bad" already taken, the leftover partial file has to move on to ".bad.1"; moving it
    // onto ".bad" would lose the older recording.
    std::ofstream(folder / "run.replay.partial.bad") << "from one killed before\n";
    RecordingFile recording(path, report);
    recording.stream() << "new\n";
    EXPECT_TRUE(recording.commit());

    EXPECT_EQ(ProcessRun::readFile(path), "new\n");
    EXPECT_EQ(ProcessRun::readFile(folder / "run.replay.partial.bad"), "from one killed before\n");
    EXPECT_EQ(ProcessRun::readFile(folder / "run.replay.partial.bad.1"),
              "from a run that was killed\n");
    EXPECT_EQ(report.str(), (folder / "run.replay.partial").string() +
                                ": the recording of an earlier run that did not finish; set "
                                "aside as " +
                                (folder / "run.replay.partial.bad.1").string() + "\n");
}

TEST_F(RecordingFileTest, ALinkIsRecordedThroughAndStays) {
    fs::create_directories(folder / "elsewhere");
    const fs::path file = folder / "elsewhere" / "kept.replay";
    std::ofstream(file) << "older\n";
    const fs::path link = folder / "linked.replay";
    fs::create_symlink(file, link);
    RecordingFile recording(link, report);
    // The partial file belongs beside the file that the link leads to. Moved onto the link's own
    // name, it would replace the link with a plain file.
    EXPECT_EQ(recording.getPartialPath(), folder / "elsewhere" / "kept.replay.partial");
    EXPECT_EQ(RecordingFile::partialPathFor(link), recording.getPartialPath());
    recording.stream() << "newer\n";
    EXPECT_TRUE(recording.commit());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ProcessRun::readFile(file), "newer\n");
}

class RecordingNotAFile : public RecordingFileTest,
                          public ::testing::WithParamInterface<HostileFile> {};

TEST_P(RecordingNotAFile, IsRefusedAtEitherNameAndLeftAsItIs) {
    for (const bool partial : {false, true}) {
        const fs::path name = folder / (partial ? "partial" : "whole") / "run.replay";
        fs::create_directories(name.parent_path());
        // The second round leaves the target name free and puts the hostile file at the partial
        // name, so both names are checked on their own.
        const fs::path hostile = partial ? fs::path(name.string() + ".partial") : name;
        if (!GetParam().make(hostile)) {
            GTEST_SKIP() << "this machine cannot make " << GetParam().what;
        }
        // Described before and after the attempt, so that a refusal that altered the file on its
        // way shows up.
        const std::string before = HostileFile::describe(hostile);
        const std::string expected = name.string() + ": cannot write the recording: " +
                                     (partial ? hostile.string() + " is " : std::string("it is ")) +
                                     GetParam().what;
        // The refusal can be asked for without making a recording, and must give the same text
        // that the constructor throws.
        EXPECT_EQ(RecordingFile::findRefusal(name), expected);
        try {
            RecordingFile recording(name, report);
            ADD_FAILURE() << "no error";
        } catch (const InvalidArgumentException& error) {
            EXPECT_EQ(error.what(), expected);
        }
        EXPECT_EQ(HostileFile::describe(hostile), before);
        // A hostile file at the partial name must not be taken for an earlier run's leftover and
        // set aside, which would be reported here.
        EXPECT_EQ(report.str(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Files, RecordingNotAFile, ::testing::ValuesIn(HostileFile::all()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordingFileTest, WithoutAnEarlierPartialFileNothingIsSaid) {
    RecordingFile recording(path, report);
    EXPECT_TRUE(recording.commit());
    EXPECT_EQ(report.str(), "");
    EXPECT_FALSE(fs::exists(folder / "run.replay.partial.bad"));
}

TEST_F(RecordingFileTest, AFileThatCannotBeMadeSaysWhy) {
    fs::create_directories(folder / "taken.partial");
    std::ofstream(folder / "plain-file") << "not a folder\n";
    struct Case {
        const char* name;
        fs::path path;
        std::string reason;
    };
    // In the last case the target name "taken" is free, and the folder at "taken.partial" alone
    // has to cause the refusal.
    const Case cases[] = {
        {"a missing folder", folder / "missing" / "run.replay",
         ": the folder " + (folder / "missing").string() + " does not exist"},
        {"a file in a folder's place", folder / "plain-file" / "run.replay",
         ": " + (folder / "plain-file").string() + " is not a folder"},
        {"a folder in the recording's place", folder, ": it is a folder"},
        {"a folder in the partial file's place", folder / "taken",
         ": " + (folder / "taken.partial").string() + " is a folder"},
    };
    for (const Case& c : cases) {
        try {
            RecordingFile recording(c.path, report);
            // A recorded failure, unlike FAIL, does not leave the test, so the remaining cases
            // still run.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const InvalidArgumentException& error) {
            EXPECT_EQ(error.what(), c.path.string() + ": cannot write the recording" + c.reason)
                << c.name;
        }
    }
}

} // namespace
