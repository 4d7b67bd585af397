#pragma once

#include "core/RunRecord.h"

#include <cstddef>
#include <filesystem>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

// The records of ended runs: a tab-separated text file that only grows, a
// header line naming the columns and one line per run:
//
//     ended   seed   outcome   deepest   seconds   battles   felled   party   ending
//
// Every run is one whole line added with a single write to the end of the
// file, so a crash never leaves half a line and two games never mix their
// lines. Reading never changes the file: a damaged line is named and skipped,
// and stays where it is for the player to mend.
class RecordsFile {
public:
    // How many runs the records screen and --records show.
    static constexpr std::size_t bestCount = 10;

    explicit RecordsFile(std::filesystem::path path);

    // $XDG_DATA_HOME/cavecrawl/records.tsv, or under ~/.local/share; empty
    // when neither is known.
    static std::filesystem::path defaultPath();
    const std::filesystem::path& getPath() const;

    // Adds the run, with the header first when the file is new or empty,
    // making the folder when it is missing. False (and one line on the
    // report, naming the file) when it could not be written.
    bool append(const RunRecord& record, std::ostream& report) const;
    // Every readable run, in the file's order. A missing file holds none and
    // says nothing; one that cannot be read is named once on the report.
    std::vector<RunRecord> read(std::ostream& report) const;

    // The runs of a text; each damaged line is named on the report as
    // "name:line: what is wrong" and skipped. Header lines are skipped.
    static std::vector<RunRecord> parse(std::istream& in, const std::string& name,
                                        std::ostream& report);
    static std::string header();
    // One line with its line end; tabs and line ends inside texts become spaces.
    static std::string format(const RunRecord& record);

    // The best runs first, at most count of them: won before the rest, then
    // deeper, then faster, and of equals the one that ended first.
    static std::vector<RunRecord> best(std::vector<RunRecord> records,
                                       std::size_t count = bestCount);

private:
    std::filesystem::path path;
};
