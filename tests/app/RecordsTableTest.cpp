// What --records prints: the best runs in aligned columns.
#include "app/RecordsTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The battles are worked out as three for each level, so levels 5 and 3 show as 15 and 9 in the
// table.
RunRecord run(const std::string& endedAt, RunRecord::Outcome outcome, int deepest, int seconds,
              std::uint32_t seed, const std::string& ending) {
    RunRecord record;
    record.endedAt = endedAt;
    record.seed = seed;
    record.outcome = outcome;
    record.deepestLevel = deepest;
    record.secondsPlayed = seconds;
    record.battlesWon = deepest * 3;
    record.ending = ending;
    return record;
}

TEST(RecordsTable, ListsTheBestRunsFirstInAlignedColumns) {
    // The lost run is handed over first and has to come out second. Of the times, 1754 seconds
    // show as 29:14 and 421 as 7:01, and the shorter one is padded to the width of its column.
    const std::string table = RecordsTable::format(
        {run("2026-12-18T02:10:00Z", RunRecord::Outcome::Lost, 3, 421, 7u, "fell on level 3"),
         run("2026-12-18T03:00:00Z", RunRecord::Outcome::Won, 5, 1754, 1765800000u,
             "won the caves")});
    EXPECT_EQ(table,
              "Rank  Outcome  Deepest  Time   Battles  Seed        Ended                 Ending\n"
              "1     won      5        29:14  15       1765800000  2026-12-18T03:00:00Z  won the "
              "caves\n"
              "2     lost     3        7:01   9        7           2026-12-18T02:10:00Z  fell on "
              "level 3\n");
}

TEST(RecordsTable, SaysSoWhenThereAreNoRuns) {
    // Without rows the columns are as wide as their titles, so a single pair of spaces follows
    // "Time".
    EXPECT_EQ(RecordsTable::format({}),
              "Rank  Outcome  Deepest  Time  Battles  Seed  Ended  Ending\nNo runs yet.\n");
}

} // namespace
