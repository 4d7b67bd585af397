// Every ended run is kept whole in a file that only grows; reading it never
// changes it, and a damaged line costs only that line.
#include "core/RecordsFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Fills the columns that a test does not care about with fixed values. Without an ending the end
// time stands in for it, so that endings() can still tell the records apart.
RunRecord run(const std::string& endedAt, RunRecord::Outcome outcome, int deepest, int seconds,
              const std::string& ending = "") {
    RunRecord record;
    record.endedAt = endedAt;
    record.seed = 1765800000u;
    record.outcome = outcome;
    record.deepestLevel = deepest;
    record.secondsPlayed = seconds;
    record.battlesWon = 4;
    record.enemiesFelled = "7 bats";
    record.party = "Hero level 3 (Knife); Mage level 2 (nothing)";
    record.ending = ending.empty() ? endedAt : ending;
    return record;
}

// Ties all nine columns into one tuple of references, so that two records compare in a single
// check. The tuple is valid only as long as the record lives, and a field left out here would go
// unnoticed when records are read back.
auto fields(const RunRecord& r) {
    return std::tie(r.endedAt, r.seed, r.outcome, r.deepestLevel, r.secondsPlayed, r.battlesWon,
                    r.enemiesFelled, r.party, r.ending);
}

std::vector<std::string> endings(const std::vector<RunRecord>& records) {
    std::vector<std::string> names;
    for (const RunRecord& record : records) {
        names.push_back(record.ending);
    }
    return names;
}

// Used both as what the file must begin with and as input for the reader, so it has to match the
// written header byte for byte, tabs included.
const std::string header =
    "ended\tseed\toutcome\tdeepest\tseconds\tbattles\tfelled\tparty\tending\n";
const std::string goodLine =
    "2026-12-18T02:10:00Z\t42\twon\t5\t754\t9\t12 bats\tHero level 4 (Knife)\twon the caves\n";

class RecordsFolder : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("cavecrawl-records-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The folder is removed and not made anew: tests start without it, and those about a
        // missing file or a folder made by append depend on that.
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Makes the parent folders first. Binary mode keeps line ends such as "\r\n" exactly as a test
    // spells them.
    void writeFile(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    static std::string readFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        // For an empty or missing file nothing is copied, and the result is an empty string.
        text << in.rdbuf();
        return text.str();
    }

    fs::path folder;
};

TEST_F(RecordsFolder, AppendedRunsAreReadBackUnderOneHeaderInAFolderItMade) {
    // Neither the test's folder nor "deeper" exists yet, so the first append has to make both.
    const RecordsFile file(folder / "deeper" / "records.tsv");
    RunRecord first = run("2026-12-18T02:10:00Z", RunRecord::Outcome::Lost, 3, 421);
    RunRecord second = run("2026-12-18T03:00:00Z", RunRecord::Outcome::Left, 1, 35);
    std::ostringstream report;

    EXPECT_TRUE(file.append(first, report));
    EXPECT_TRUE(file.append(second, report));
    const std::vector<RunRecord> read = file.read(report);

    EXPECT_EQ(report.str(), "");
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(fields(read[0]), fields(first));
    EXPECT_EQ(fields(read[1]), fields(second));
    // The file must hold the header once: the second append finds a file with content and adds
    // just its own line.
    EXPECT_EQ(readFile(file.getPath()),
              header + RecordsFile::format(first) + RecordsFile::format(second));
}

TEST_F(RecordsFolder, TabsAndLineEndsInsideTextsBecomeSpaces) {
    const RecordsFile file(folder / "records.tsv");
    RunRecord odd = run("2026-12-18T02:10:00Z", RunRecord::Outcome::Lost, 2, 60);
    odd.party = "Hero\tlevel 3\nMage";
    odd.ending = "fell\r\nto two bats";
    std::ostringstream report;
    ASSERT_TRUE(file.append(odd, report));

    const std::vector<RunRecord> read = file.read(report);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].party, "Hero level 3 Mage");
    // Bytes are replaced one for one, so "\r\n" leaves two spaces. Left in place, a tab would add
    // a column and a line end would split the record in two.
    EXPECT_EQ(read[0].ending, "fell  to two bats");
    EXPECT_EQ(report.str(), "");
}

TEST_F(RecordsFolder, AnEmptyFileGetsTheHeaderAndALastLineWithoutItsEndIsNotGluedTo) {
    const RecordsFile empty(folder / "empty.tsv");
    writeFile(empty.getPath(), "");
    std::ostringstream report;
    ASSERT_TRUE(empty.append(run("2026-12-18T02:10:00Z", RunRecord::Outcome::Won, 5, 600), report));
    // A search from the back that may start only at position 0 asks whether the text begins with
    // the header.
    EXPECT_EQ(readFile(empty.getPath()).rfind(header, 0), 0u);

    const RecordsFile unended(folder / "unended.tsv");
    // Cuts off the final line end, as if the last write had stopped one byte early.
    writeFile(unended.getPath(), header + goodLine.substr(0, goodLine.size() - 1));
    ASSERT_TRUE(
        unended.append(run("2026-12-18T03:00:00Z", RunRecord::Outcome::Left, 1, 5), report));
    // Append must end the open line before writing its own. Glued together, the two records would
    // make one line of 17 columns where 9 are expected, and both would be lost.
    EXPECT_EQ(endings(unended.read(report)),
              (std::vector<std::string>{"won the caves", "2026-12-18T03:00:00Z"}));
    EXPECT_EQ(report.str(), "");
}

TEST_F(RecordsFolder, DamagedLinesAreNamedAndSkippedAndTheFileStaysAsItWas) {
    const RecordsFile file(folder / "records.tsv");
    const std::string text =
        header + goodLine +
        "2026-12-18T02:11:00Z\t42\twon\t5\t754\t9\t12 bats\tHero\n"         // 8 columns
        "2026-12-18T02:12:00Z\tforty\twon\t5\t754\t9\t12 bats\tHero\tend\n" // seed
        "2026-12-18T02:13:00Z\t42\tfled\t5\t754\t9\t12 bats\tHero\tend\n"   // outcome
        "2026-12-18T02:14:00Z\t42\tlost\t-2\t754\t9\t12 bats\tHero\tend\n"  // deepest
        "2026-12-18T02:15:00Z\t42\tlost\t2\t7.5\t9\t12 bats\tHero\tend\n"   // seconds
        "2026-12-18T02:16:00Z\t42\tlost\t2\t75\t\t12 bats\tHero\tend\n"     // battles
        "\n" +
        header +
        "2026-12-18T02:17:00Z\t7\tleft\t1\t30\t0\t\tMage level 1 (nothing)\tleft the caves\r\n";
    writeFile(file.getPath(), text);
    // Taken before reading, because a file rewritten with the same bytes would pass the comparison
    // of its text but not that of its time.
    const auto before = fs::last_write_time(file.getPath());
    std::ostringstream report;

    const std::vector<RunRecord> read = file.read(report);

    EXPECT_EQ(endings(read), (std::vector<std::string>{"won the caves", "left the caves"}));
    EXPECT_EQ(read[1].enemiesFelled, "");
    const std::string name = file.getPath().string();
    EXPECT_EQ(report.str(),
              name + ":3: expected 9 columns separated by tabs, found 8; the line is skipped\n" +
                  name + ":4: the seed \"forty\" is not a whole number; the line is skipped\n" +
                  name +
                  ":5: the outcome \"fled\" is none of won, lost, left; the line is skipped\n" +
                  name + ":6: the deepest \"-2\" is not a whole number; the line is skipped\n" +
                  name + ":7: the seconds \"7.5\" is not a whole number; the line is skipped\n" +
                  name + ":8: the battles \"\" is not a whole number; the line is skipped\n");
    EXPECT_EQ(readFile(file.getPath()), text);
    EXPECT_EQ(fs::last_write_time(file.getPath()), before);
    EXPECT_FALSE(fs::exists(folder / "records.tsv.bad"));
}

TEST_F(RecordsFolder, AMissingFileHoldsNoRunsAndSaysNothing) {
    const RecordsFile file(folder / "records.tsv");
    std::ostringstream report;
    EXPECT_TRUE(file.read(report).empty());
    EXPECT_EQ(report.str(), "");
    // Reading must not make the folder as a side effect; SetUp has made sure that it was not there
    // before.
    EXPECT_FALSE(fs::exists(folder));
}

TEST_F(RecordsFolder, AFileThatCannotBeReadOrWrittenIsNamedOnce) {
    writeFile(folder / "plain-file", "not a folder");
    // A plain file stands where the parent folder should be, so the folder cannot be made and
    // append has to return false.
    const RecordsFile underAFile(folder / "plain-file" / "records.tsv");
    std::ostringstream report;
    EXPECT_FALSE(
        underAFile.append(run("2026-12-18T02:10:00Z", RunRecord::Outcome::Lost, 1, 9), report));
    const std::string named = report.str();
    // The message has to begin with the path in the way, and the count of line ends below holds it
    // to a single line.
    EXPECT_EQ(named.find((folder / "plain-file").string()), 0u) << named;
    EXPECT_NE(named.find("the run is not kept"), std::string::npos);
    EXPECT_EQ(std::count(named.begin(), named.end(), '\n'), 1);

    fs::create_directories(folder / "a-folder");
    // The path itself is a folder here. Reading gives no runs and one line of report, and does not
    // throw.
    const RecordsFile aFolder(folder / "a-folder");
    std::ostringstream readReport;
    EXPECT_TRUE(aFolder.read(readReport).empty());
    EXPECT_EQ(readReport.str(), (folder / "a-folder").string() +
                                    " is a folder, not a file; it is left as it is; no runs are "
                                    "shown\n");
}

TEST_F(RecordsFolder, ADamagedLineIsQuotedShortAndWithoutItsControlBytes) {
    const fs::path path = folder / "records.tsv";
    const std::string seed = "\x1b]0;owned\x07" + std::string(100000, '9');
    writeFile(path, "x\t" + seed + "\tlost\t1\t2\t3\t\t\t\n");
    std::ostringstream report;
    EXPECT_TRUE(RecordsFile(path).read(report).empty());
    EXPECT_EQ(report.str(), path.string() + ":1: the seed \"\\x1B]0;owned\\x07" +
                                std::string(70, '9') +
                                "...\" is not a whole number; the line is skipped\n");
}

TEST(RecordsFile, ThePathFollowsTheDataFolder) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied into a string, since the pointer from getenv may no longer hold the old value once
    // setenv has run.
    const std::optional<std::string> before =
        saved ? std::optional<std::string>(saved) : std::nullopt;
    ::setenv("XDG_DATA_HOME", "/tmp/cavecrawl-data", 1);
    EXPECT_EQ(RecordsFile::defaultPath(), fs::path("/tmp/cavecrawl-data/cavecrawl/records.tsv"));
    ::unsetenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // Without an absolute HOME there is no path to compare with, so this part is left out.
    if (home != nullptr && fs::path(home).is_absolute()) {
        EXPECT_EQ(RecordsFile::defaultPath(),
                  fs::path(home) / ".local/share/cavecrawl/records.tsv");
    }
    // Puts the old value back for the tests that follow. If there was none, the variable is
    // already unset again.
    if (before) {
        ::setenv("XDG_DATA_HOME", before->c_str(), 1);
    }
}

// The ten best: won first, then deeper, then faster, and of equals the one
// that ended first.
struct RankCase {
    const char* name;
    std::vector<RunRecord> runs;
    std::vector<std::string> expected;
};

// Lets GoogleTest print a case by its name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const RankCase& rankCase) {
    return out << rankCase.name;
}

using Outcome = RunRecord::Outcome;

// Apart from the empty case, the runs are listed in an order that differs from the expected one,
// so handing them back unsorted fails. In the first of these the lost run reached level 5 just
// like the win and was faster, 100 seconds against 900, yet it comes second.
const RankCase rankCases[] = {
    {"NoRunsNoneShown", {}, {}},
    {"AWinBeatsADeeperLoss",
     {run("t1", Outcome::Lost, 5, 100, "lost deep"), run("t2", Outcome::Won, 5, 900, "won"),
      run("t3", Outcome::Left, 4, 50, "left")},
     {"won", "lost deep", "left"}},
    {"DeeperBeatsFaster",
     {run("t1", Outcome::Lost, 2, 10, "shallow"), run("t2", Outcome::Left, 3, 999, "deep")},
     {"deep", "shallow"}},
    {"FasterBeatsSlowerAtTheSameDepth",
     {run("t1", Outcome::Won, 5, 700, "slow"), run("t2", Outcome::Won, 5, 650, "fast")},
     {"fast", "slow"}},
    {"LostAndLeftRankAlike",
     {run("t1", Outcome::Lost, 3, 300, "lost"), run("t2", Outcome::Left, 3, 200, "left")},
     {"left", "lost"}},
    {"EqualsByTheEarlierEnd",
     {run("2026-12-18T05:00:00Z", Outcome::Lost, 2, 60, "later"),
      run("2026-12-18T04:00:00Z", Outcome::Lost, 2, 60, "earlier")},
     {"earlier", "later"}},
};

class Ranking : public ::testing::TestWithParam<RankCase> {};

TEST_P(Ranking, BestRunsComeFirst) {
    EXPECT_EQ(endings(RecordsFile::best(GetParam().runs)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Records, Ranking, ::testing::ValuesIn(rankCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RecordsFile, OnlyTheTenBestAreKeptInTheRanking) {
    std::vector<RunRecord> runs;
    // Counts down, so the slowest run comes first and the ten to keep are the last ones added.
    // Alike in all but their seconds, the runs must rank from 1 to 10, and 11 to 20 drop out.
    for (int seconds = 20; seconds > 0; --seconds) {
        runs.push_back(run("t", Outcome::Lost, 1, seconds, std::to_string(seconds)));
    }
    const std::vector<RunRecord> best = RecordsFile::best(runs);
    ASSERT_EQ(best.size(), RecordsFile::bestCount);
    EXPECT_EQ(best.front().ending, "1");
    EXPECT_EQ(best.back().ending, "10");
}

} // namespace
