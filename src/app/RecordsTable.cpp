/*
 * Lays out ranked runs as aligned text. It first gathers every cell as a string, then measures the
 * columns, then joins the rows, because no row can be padded before the widest cell of each column
 * is known.
 */
#include "app/RecordsTable.h"

#include "core/RecordsFile.h"
#include "scenes/SceneManagerRecords.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

using Row = std::vector<std::string>;

std::string formatRow(const Row& row, const std::vector<std::size_t>& widths) {
    std::string line;
    for (std::size_t column = 0; column < row.size(); ++column) {
        line += row[column];
        // The last column, free text, needs no padding after it.
        if (column + 1 < row.size()) {
            // Needs a width no smaller than the cell, or the unsigned subtraction would wrap. "1"
            // under "Rank" gets 4 - 1 + 2 = 5 spaces.
            line += std::string(widths[column] - row[column].size() + 2, ' ');
        }
    }
    return line + "\n";
}

} // namespace

std::string RecordsTable::format(std::vector<RunRecord> records) {
    std::vector<Row> rows = {
        {"Rank", "Outcome", "Deepest", "Time", "Battles", "Seed", "Ended", "Ending"}};
    const std::vector<RunRecord> best = RecordsFile::best(std::move(records));
    for (std::size_t i = 0; i < best.size(); ++i) {
        const RunRecord& run = best[i];
        rows.push_back(
            {std::to_string(i + 1), RunRecord::outcomeName(run.outcome),
             std::to_string(run.deepestLevel), SceneManagerRecords::formatTime(run.secondsPlayed),
             std::to_string(run.battlesWon), std::to_string(run.seed), run.endedAt, run.ending});
    }
    // The header is row 0 and is measured too, so a column is never narrower than its title.
    std::vector<std::size_t> widths(rows.front().size(), 0);
    for (const Row& row : rows) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            widths[column] = std::max(widths[column], row[column].size());
        }
    }
    std::string table;
    for (const Row& row : rows) {
        table += formatRow(row, widths);
    }
    return best.empty() ? table + "No runs yet.\n" : table;
}
