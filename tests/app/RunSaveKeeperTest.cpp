// The file a run is kept in: written whole, read back for Continue, removed
// when the run ends, and set aside (never lost, never blocking a new run)
// when it cannot be continued.
#include "app/RunSaveKeeper.h"
#include "core/RunSaveFile.h"
#include "support/HostileFiles.h"
#include "support/TestFolderName.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

RunSave keptRun();

// A whole save of this game but for its second line.
std::string withGameLine(const std::string& line);

RunSave keptRun() {
    RunSave save;
    save.gameVersion = "0.1.0";
    save.randomState = 77u;
    save.engineState = "16807";
    save.seedBase = 14;
    save.check = "random 1 level 1";
    save.frames = Replay(14u);
    save.frames.addFrames(sf::microseconds(16667), KeySet(), 120);
    return save;
}

std::string withGameLine(const std::string& line) {
    std::string text = RunSaveFile::toText(keptRun());
    const std::size_t start = text.find('\n') + 1;
    return text.replace(start, text.find('\n', start) - start, line);
}

std::string contentsOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class RunSaveKeeperFolder : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("cavecrawl-saves-" + std::to_string(::getpid()) + "-" + testFolderName());
        fs::remove_all(folder);
        path = folder / "cavecrawl" / "run.save";
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
    fs::path path;
    std::ostringstream report;
};

TEST_F(RunSaveKeeperFolder, KeepsARunWholeInAFolderItMakesAndReadsItBack) {
    {
        RunSaveKeeper keeper(path, "0.1.0", report);
        EXPECT_FALSE(keeper.exists());
        keeper.keep(keptRun());
        EXPECT_TRUE(keeper.exists());
    }
    ASSERT_TRUE(fs::exists(path));
    EXPECT_EQ(contentsOf(path).rfind("cavecrawl-save 1\ngame 0.1.0\n", 0), 0u);
    // Nothing half-written is left beside it; only the lock the keeper held.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(path.parent_path())) {
        names.insert(entry.path().filename().string());
    }
    EXPECT_EQ(names, (std::set<std::string>{"run.save", "run.save.lock"}));

    RunSaveKeeper later(path, "0.1.0", report);
    EXPECT_TRUE(later.exists());
    const std::optional<RunSave> save = later.load();
    ASSERT_TRUE(save);
    EXPECT_EQ(save->randomState, 77u);
    EXPECT_EQ(save->frames.getFrameCount(), 120);
    EXPECT_EQ(report.str(), "");
}

TEST_F(RunSaveKeeperFolder, AnEndedRunTakesItsSaveAlong) {
    const GameSignal endings[] = {GameSignal::GameOver, GameSignal::RunWon};
    for (const GameSignal ending : endings) {
        RunSaveKeeper keeper(path, "0.1.0", report);
        keeper.keep(keptRun());
        keeper.onGameSignal(GameSignal::StairsTaken);
        keeper.waitForWrite();
        EXPECT_TRUE(fs::exists(path));
        keeper.onGameSignal(ending);
        EXPECT_FALSE(keeper.exists());
        EXPECT_FALSE(fs::exists(path));
    }
}

struct Unusable {
    const char* name;
    std::string text;
    // Where the file goes, beside the save, and what the message says.
    const char* aside;
    const char* says;
};

class UnusableSave : public RunSaveKeeperFolder, public ::testing::WithParamInterface<Unusable> {};

TEST_P(UnusableSave, IsNamedOnceSetAsideAndNeverOffered) {
    fs::create_directories(path.parent_path());
    writeFile(path, GetParam().text);
    RunSaveKeeper keeper(path, "0.1.0", report);
    EXPECT_FALSE(keeper.exists());
    EXPECT_FALSE(keeper.load());
    EXPECT_FALSE(fs::exists(path));
    const fs::path aside = path.parent_path() / GetParam().aside;
    EXPECT_EQ(contentsOf(aside), GetParam().text);
    const std::string message = report.str();
    EXPECT_EQ(message.rfind(path.string() + ":", 0), 0u) << message;
    EXPECT_NE(message.find(GetParam().says), std::string::npos) << message;
    EXPECT_NE(message.find(aside.string()), std::string::npos) << message;
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;

    // A new run is kept as ever.
    keeper.keep(keptRun());
    keeper.waitForWrite();
    EXPECT_TRUE(keeper.load());
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnusableSave,
    ::testing::Values(
        Unusable{
            "Truncated",
            RunSaveFile::toText(keptRun()).substr(0, RunSaveFile::toText(keptRun()).rfind("end")),
            "run.save.bad", "before its \"end\" line"},
        Unusable{"Foreign", "\x89PNG\r\n\x1a\n", "run.save.bad", "expected \"cavecrawl-save"},
        Unusable{"OtherVersion", "cavecrawl-save 3\ngame 0.0.9\nwhatever follows\n",
                 "run.save.0.0.9", "kept by Cave Crawl 0.0.9; this is Cave Crawl 0.1.0"},
        // Only this very version is this version.
        Unusable{"ThisVersionAndMore", withGameLine("game 0.1.0 beta"), "run.save.bad",
                 "kept by Cave Crawl \"0.1.0 beta\"; this is Cave Crawl 0.1.0"},
        Unusable{"ThisVersionAndASpace", withGameLine("game 0.1.0 "), "run.save.bad",
                 "kept by Cave Crawl \"0.1.0 \"; this is Cave Crawl 0.1.0"},
        Unusable{"AnotherVersionAndMore", withGameLine("game 0.0.9 beta"), "run.save.bad",
                 "kept by Cave Crawl \"0.0.9 beta\"; this is Cave Crawl 0.1.0"},
        Unusable{"ControlBytes", "cavecrawl-save 1\ngame \x1b[2J\n", "run.save.bad",
                 "kept by Cave Crawl \"\\x1B[2J\""},
        Unusable{"Garbage", "\x1b]2;owned\x07\n", "run.save.bad", "found \"\\x1B]2;owned\\x07\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunSaveKeeperFolder, ARefusedContinueSetsTheSaveAsideAndAbandonRemovesIt) {
    RunSaveKeeper keeper(path, "0.1.0", report);
    keeper.keep(keptRun());
    keeper.refuse("it does not come back as it was kept");
    EXPECT_FALSE(keeper.exists());
    EXPECT_TRUE(fs::exists(path.parent_path() / "run.save.bad"));
    EXPECT_NE(report.str().find("does not come back"), std::string::npos);

    keeper.keep(keptRun());
    keeper.abandon();
    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(keeper.exists());
}

TEST_F(RunSaveKeeperFolder, WithoutAPathNothingIsKept) {
    RunSaveKeeper keeper("", "0.1.0", report);
    keeper.keep(keptRun());
    EXPECT_FALSE(keeper.exists());
    EXPECT_FALSE(keeper.load());
    EXPECT_FALSE(fs::exists(folder));
}

TEST_F(RunSaveKeeperFolder, AFolderThatCannotBeMadeIsNamedOnceAndTheGameGoesOn) {
    fs::create_directories(folder);
    writeFile(folder / "cavecrawl", "a file where the folder should be");
    RunSaveKeeper keeper(path, "0.1.0", report);
    keeper.keep(keptRun());
    keeper.keep(keptRun());
    keeper.waitForWrite();
    const std::string said = report.str();
    EXPECT_EQ(said.rfind((folder / "cavecrawl").string() + ": cannot make the folder (", 0), 0u)
        << said;
    EXPECT_NE(said.find("; no run is kept\n"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_FALSE(keeper.isKeeping());
}

TEST_F(RunSaveKeeperFolder, EverySetAsideSaveKeepsANameOfItsOwn) {
    fs::create_directories(path.parent_path());
    const std::vector<std::pair<std::string, std::string>> saves = {
        {"damaged, 5000 bytes", "run.save.bad"},
        {"damaged, 9000 bytes", "run.save.bad.1"},
        {"cavecrawl-save 1\ngame 0.0.9\nolder\n", "run.save.0.0.9"},
        {"cavecrawl-save 1\ngame 0.0.9\nolder still\n", "run.save.0.0.9.1"},
    };
    for (const auto& [text, aside] : saves) {
        writeFile(path, text);
        std::ostringstream said;
        RunSaveKeeper keeper(path, "0.1.0", said);
        EXPECT_NE(
            said.str().find("; it is kept as " + (path.parent_path() / aside).string() + "\n"),
            std::string::npos)
            << said.str();
    }
    for (const auto& [text, aside] : saves) {
        EXPECT_EQ(contentsOf(path.parent_path() / aside), text) << aside;
    }
}

// Another version's save is set aside from its first two lines, however much follows.
TEST_F(RunSaveKeeperFolder, AHugeSaveOfAnotherVersionIsNotReadPastItsSecondLine) {
    fs::create_directories(path.parent_path());
    writeFile(path, "cavecrawl-save 1\ngame 0.0.9 beta\n");
    fs::resize_file(path, std::uintmax_t(8) << 30);
    RunSaveKeeper keeper(path, "0.1.0", report);
    EXPECT_FALSE(keeper.exists());
    EXPECT_EQ(fs::file_size(path.parent_path() / "run.save.bad"), std::uintmax_t(8) << 30);
    EXPECT_NE(report.str().find("kept by Cave Crawl \"0.0.9 beta\""), std::string::npos)
        << report.str();
}

TEST_F(RunSaveKeeperFolder, ASaveThatIsALinkIsWrittenThroughAndGoesWithItsRun) {
    fs::create_directories(folder / "synced");
    fs::create_directories(path.parent_path());
    const fs::path file = folder / "synced" / "my.save";
    writeFile(file, RunSaveFile::toText(keptRun()));
    fs::create_symlink(file, path);
    {
        RunSaveKeeper keeper(path, "0.1.0", report);
        ASSERT_TRUE(keeper.exists());
        RunSave later = keptRun();
        later.randomState = 78u;
        keeper.keep(later);
    }
    EXPECT_TRUE(fs::is_symlink(path));
    RunSaveKeeper keeper(path, "0.1.0", report);
    ASSERT_TRUE(keeper.load());
    std::ifstream written(file);
    EXPECT_EQ(RunSaveFile::read(written, "my.save").randomState, 78u);
    keeper.abandon();
    EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(report.str(), "");
}

TEST_F(RunSaveKeeperFolder, WhatAKilledGameLeftHalfWrittenIsRemovedAtStart) {
    fs::create_directories(path.parent_path());
    writeFile(path.parent_path() / ".run.save.x1Y2z3", "half a save");
    writeFile(path.parent_path() / ".records.tsv.x1Y2z3", "not ours");
    RunSaveKeeper keeper(path, "0.1.0", report);
    EXPECT_FALSE(fs::exists(path.parent_path() / ".run.save.x1Y2z3"));
    EXPECT_TRUE(fs::exists(path.parent_path() / ".records.tsv.x1Y2z3"));
}

TEST_F(RunSaveKeeperFolder, ASecondGameKeepsAndContinuesNothingWhileTheFirstRuns) {
    auto first = std::make_unique<RunSaveKeeper>(path, "0.1.0", report);
    first->keep(keptRun());
    first->waitForWrite();
    const std::string kept = contentsOf(path);
    // Its temporary file is no leftover for the second game to remove.
    writeFile(path.parent_path() / ".run.save.a1b2c3", "being written");

    std::ostringstream said;
    RunSaveKeeper second(path, "0.1.0", said);
    EXPECT_TRUE(second.isHeldElsewhere());
    EXPECT_FALSE(second.isKeeping());
    EXPECT_FALSE(second.exists());
    EXPECT_FALSE(second.load());
    second.keep(keptRun());
    second.abandon();
    second.waitForWrite();
    EXPECT_EQ(contentsOf(path), kept);
    EXPECT_TRUE(fs::exists(path.parent_path() / ".run.save.a1b2c3"));
    EXPECT_EQ(said.str(), path.string() +
                              ": another Cave Crawl is running that keeps its runs "
                              "here (it holds " +
                              path.string() + ".lock); this one keeps no runs or records\n");
    EXPECT_EQ(second.describeNotKeeping(),
              "Another Cave Crawl keeps its runs in run.save: this one keeps no runs or records.");
    EXPECT_TRUE(first->load());

    first.reset();
    RunSaveKeeper third(path, "0.1.0", report);
    EXPECT_TRUE(third.isKeeping());
    EXPECT_TRUE(third.exists());
    EXPECT_EQ(report.str(), "");
}

class SaveNotAFile : public RunSaveKeeperFolder,
                     public ::testing::WithParamInterface<HostileFile> {};

TEST_P(SaveNotAFile, IsNamedOnceNeverOfferedAndNeverReplaced) {
    fs::create_directories(path.parent_path());
    if (!GetParam().make(path)) {
        GTEST_SKIP() << "this machine cannot make " << GetParam().what;
    }
    const std::string before = HostileFile::describe(path);
    RunSaveKeeper keeper(path, "0.1.0", report);
    EXPECT_FALSE(keeper.exists());
    EXPECT_FALSE(keeper.isKeeping());
    EXPECT_FALSE(keeper.load());
    keeper.keep(keptRun());
    keeper.waitForWrite();
    keeper.abandon();
    keeper.refuse("it does not come back as it was kept");
    EXPECT_EQ(HostileFile::describe(path), before);
    EXPECT_FALSE(fs::exists(fs::symlink_status(path.string() + ".bad")));
    EXPECT_EQ(report.str(), path.string() + " is " + GetParam().what +
                                ", not a file; it is left as it is, and no run is kept\n");
    EXPECT_EQ(keeper.describeNotKeeping(),
              "run.save is " + std::string(GetParam().what) + ", not a file: no run is kept.");
}

INSTANTIATE_TEST_SUITE_P(Files, SaveNotAFile, ::testing::ValuesIn(HostileFile::all()),
                         [](const auto& info) { return std::string(info.param.name); });

// What a keeper made by a player who cannot read the save does and says.
std::string whatAKeeperDoesWithoutReading(const fs::path& path) {
    std::ostringstream report;
    RunSaveKeeper keeper(path, "0.1.0", report);
    keeper.keep(keptRun());
    keeper.waitForWrite();
    keeper.abandon();
    return report.str() + (keeper.exists() ? "offered\n" : "") +
           (keeper.isKeeping() ? "keeping\n" : "") + keeper.describeNotKeeping();
}

// Root reads any file: as root the keeper runs in a child that is nobody.
std::string asAPlayerWhoCannotRead(const fs::path& path) {
    if (::geteuid() != 0) {
        return whatAKeeperDoesWithoutReading(path);
    }
    int channel[2];
    if (::pipe(channel) != 0) {
        return "no pipe";
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) {
            ::_exit(1);
        }
        const std::string said = whatAKeeperDoesWithoutReading(path);
        const bool written =
            ::write(channel[1], said.data(), said.size()) == static_cast<ssize_t>(said.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(channel[1]);
    std::string said;
    char buffer[4096];
    for (ssize_t count; (count = ::read(channel[0], buffer, sizeof(buffer))) > 0;) {
        said.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return said;
}

TEST_F(RunSaveKeeperFolder, ASaveThatCannotBeReadIsNeverReplaced) {
    fs::create_directories(path.parent_path());
    const std::string text = RunSaveFile::toText(keptRun());
    writeFile(path, text);
    fs::permissions(path, fs::perms::none);
    fs::permissions(folder, fs::perms::all);
    fs::permissions(path.parent_path(), fs::perms::all);

    const std::string said = asAPlayerWhoCannotRead(path);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(said, path.string() +
                        ": cannot read the kept run (Permission denied); it is left as it is, and "
                        "no run is kept until it can be read or is moved away\n"
                        "run.save cannot be read (Permission denied): no run is kept until it can "
                        "be, or is moved away.");
    EXPECT_EQ(contentsOf(path), text);
    EXPECT_FALSE(fs::exists(path.string() + ".bad"));
}

} // namespace
