// The file a run is kept in: written whole, read back for Continue, removed
// when the run ends, and set aside (never lost, never blocking a new run)
// when it cannot be continued.
#include "app/RunSaveKeeper.h"
#include "core/RunSaveFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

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
                 ("cavecrawl-saves-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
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
    // Nothing half-written is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), fs::directory_iterator()),
              1);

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
                 "run.save.0.0.9", "kept by Cave Crawl 0.0.9; this is Cave Crawl 0.1.0"}),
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

TEST_F(RunSaveKeeperFolder, AFileThatCannotBeWrittenIsNamedAndTheGameGoesOn) {
    fs::create_directories(folder);
    writeFile(folder / "cavecrawl", "a file where the folder should be");
    RunSaveKeeper keeper(path, "0.1.0", report);
    keeper.keep(keptRun());
    keeper.waitForWrite();
    EXPECT_NE(report.str().find("the run is not kept"), std::string::npos) << report.str();
}

} // namespace
