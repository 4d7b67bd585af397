// The game's records file: ended runs handed over by the controller are
// kept, replays keep none unless told where, and trouble is named once.
#include "app/Options.h"
#include "app/RecordsKeeper.h"
#include "support/HostileFiles.h"
#include "support/TestFolderName.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Fills in a run with fixed values and leaves the fields not named here at their defaults. The end
// time is the one thing that differs between two such runs, so the tests tell them apart by it.
RunRecord leftRun(const std::string& endedAt) {
    RunRecord record;
    record.endedAt = endedAt;
    record.seed = 42u;
    record.outcome = RunRecord::Outcome::Left;
    record.deepestLevel = 2;
    record.secondsPlayed = 95;
    record.ending = "left the caves";
    return record;
}

// Counts line ends, so a last line without one is left out. A file that cannot be opened reads as
// empty text and gives 0.
std::size_t lineCount(const fs::path& path) {
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

class RecordsKeeperFolder : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("cavecrawl-keeper-" + std::to_string(::getpid()) + "-" + testFolderName());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
};

TEST_F(RecordsKeeperFolder, RunsHandedToTheRecordsAreKeptInTheFile) {
    const fs::path path = folder / "records.tsv";
    std::ostringstream report;
    RecordsKeeper keeper(path, report);
    // As the context hands them over.
    RunRecords& records = keeper;
    records.keep(leftRun("2026-12-18T02:10:00Z"));
    records.keep(leftRun("2026-12-18T02:20:00Z"));

    const std::vector<RunRecord> kept = records.read();
    ASSERT_EQ(kept.size(), 2u);
    // The run handed over second comes back second, so reading keeps the order of the file and
    // does not rank the runs.
    EXPECT_EQ(kept[1].endedAt, "2026-12-18T02:20:00Z");
    EXPECT_EQ(lineCount(path), 3u) << "the header and two runs";
    EXPECT_EQ(report.str(), "");
}

TEST_F(RecordsKeeperFolder, WithoutAPathNothingIsKeptOrRead) {
    std::ostringstream report;
    // An empty path switches the keeper off: keeping does nothing, reading gives an empty list,
    // and neither counts as trouble to report.
    RecordsKeeper keeper(fs::path(), report);
    keeper.keep(leftRun("2026-12-18T02:10:00Z"));
    EXPECT_TRUE(keeper.read().empty());
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_EQ(report.str(), "");
}

TEST_F(RecordsKeeperFolder, AFileThatCannotBeWrittenIsNamedOnlyTheFirstTime) {
    // A plain file where a folder should be makes the path below it impossible to open, even for a
    // user whom file permissions do not stop.
    std::ofstream(folder / "plain-file") << "not a folder";
    std::ostringstream report;
    RecordsKeeper keeper(folder / "plain-file" / "records.tsv", report);
    keeper.keep(leftRun("2026-12-18T02:10:00Z"));
    keeper.keep(leftRun("2026-12-18T02:20:00Z"));
    const std::string named = report.str();
    // Two runs were handed over and both failed to be written, yet the report holds a single line
    // end.
    EXPECT_EQ(std::count(named.begin(), named.end(), '\n'), 1) << named;
}

TEST_F(RecordsKeeperFolder, ADamagedLineIsNamedOnlyTheFirstTimeItIsRead) {
    const fs::path path = folder / "records.tsv";
    std::ostringstream report;
    RecordsKeeper keeper(path, report);
    keeper.keep(leftRun("2026-12-18T02:10:00Z"));
    std::ofstream(path, std::ios::app) << "a damaged line\n";

    EXPECT_EQ(keeper.read().size(), 1u);
    // The report is compared after this second reading, which shows that the damaged line was
    // skipped again without another message.
    EXPECT_EQ(keeper.read().size(), 1u);
    EXPECT_EQ(report.str(), path.string() +
                                ":3: expected 9 columns separated by tabs, found 1; the line is "
                                "skipped\n");
}

TEST_F(RecordsKeeperFolder, AGameThatDoesNotKeepRecordsReadsThemAndAddsNone) {
    const fs::path path = folder / "records.tsv";
    std::ostringstream report;
    // This keeper lives for one statement and writes the header and the run that the next one
    // finds.
    RecordsKeeper(path, report).keep(leftRun("2026-12-18T02:10:00Z"));
    // The third argument, false, stops keeping but not reading, so the second run is dropped
    // without a message.
    RecordsKeeper reader(path, report, false);
    reader.keep(leftRun("2026-12-18T02:20:00Z"));
    ASSERT_EQ(reader.read().size(), 1u);
    EXPECT_EQ(reader.read().front().endedAt, "2026-12-18T02:10:00Z");
    EXPECT_EQ(report.str(), "");
}

// WithParamInterface adds the parameter without a second ::testing::Test base, which the folder
// fixture already brings.
class RecordsNotAFile : public RecordsKeeperFolder,
                        public ::testing::WithParamInterface<HostileFile> {};

TEST_P(RecordsNotAFile, IsNamedOnceAndLeftAsItIs) {
    const fs::path path = folder / "records.tsv";
    if (!GetParam().make(path)) {
        GTEST_SKIP() << "this machine cannot make " << GetParam().what;
    }
    const std::string before = HostileFile::describe(path);
    std::ostringstream report;
    RecordsKeeper keeper(path, report);
    keeper.keep(leftRun("2026-12-18T02:10:00Z"));
    EXPECT_TRUE(keeper.read().empty());
    // Keeping and reading take turns twice, so the single message expected below has to serve for
    // both.
    keeper.keep(leftRun("2026-12-18T02:20:00Z"));
    EXPECT_TRUE(keeper.read().empty());
    EXPECT_EQ(report.str(), path.string() + " is " + GetParam().what +
                                ", not a file; it is left as it is; no runs are kept in it or "
                                "shown from it\n");
    EXPECT_EQ(HostileFile::describe(path), before);
}

INSTANTIATE_TEST_SUITE_P(Files, RecordsNotAFile, ::testing::ValuesIn(HostileFile::all()),
                         [](const auto& info) { return std::string(info.param.name); });

// Which file a game keeps its records in, by its command line.
struct PathCase {
    // Also used as the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    std::vector<std::string> arguments;
    // Empty stands for no file, a leading slash for a full path, and anything else for a path
    // below the current folder.
    const char* expected;
};

// GoogleTest prints the parameter of a failed test with this; without it the output would show the
// bytes of the struct.
std::ostream& operator<<(std::ostream& out, const PathCase& pathCase) {
    return out << pathCase.name;
}

class RecordsPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(RecordsPath, FollowsTheCommandLine) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied into a string because setenv may make the pointer from getenv invalid.
    const std::optional<std::string> before =
        saved ? std::optional<std::string>(saved) : std::nullopt;
    ::setenv("XDG_DATA_HOME", "/tmp/cavecrawl-player-data", 1);
    // Parsing and asking for the path both happen while the variable is set, since the answer for
    // a played game is built from it.
    const fs::path path = Options::parse(GetParam().arguments).recordsPath();
    if (before) {
        ::setenv("XDG_DATA_HOME", before->c_str(), 1);
    }
    const std::string expected = GetParam().expected;
    // The empty case is tested first because front() may not be called on an empty string. A bare
    // "replayed.tsv" is expected below the current folder.
    EXPECT_EQ(path, expected.empty() || expected.front() == '/' ? fs::path(expected)
                                                                : fs::current_path() / expected);
}

const PathCase pathCases[] = {
    {"APlayedGameKeepsThePlayersRecords", {}, "/tmp/cavecrawl-player-data/cavecrawl/records.tsv"},
    {"ASeededGameToo", {"--seed", "7"}, "/tmp/cavecrawl-player-data/cavecrawl/records.tsv"},
    {"AReplayKeepsNone", {"--replay", "run.replay"}, ""},
    {"AHeadlessReplayKeepsNone", {"--replay", "run.replay", "--headless"}, ""},
    {"AReplayKeepsThemWhereItIsTold",
     {"--replay", "run.replay", "--records-file", "replayed.tsv"},
     "replayed.tsv"},
    {"AGameKeepsThemWhereItIsTold", {"--records-file", "/tmp/elsewhere.tsv"}, "/tmp/elsewhere.tsv"},
};

INSTANTIATE_TEST_SUITE_P(Cases, RecordsPath, ::testing::ValuesIn(pathCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
