/*
 * Keeps ended runs in a tab-separated text file and reads them back. append() formats the run,
 * puts a header or a line end before it when the file's tail calls for one, and hands both to a
 * single write. read() loads the whole text and passes it to parse(), which turns each line into a
 * record through readLine(). File trouble and damaged lines go to the caller's report stream as
 * text, and the calls still return a result.
 */
#include "core/RecordsFile.h"

#include "core/NumberText.h"
#include "core/PlayerFolders.h"
#include "core/QuotedText.h"
#include "core/SafeFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace {

// The order here is the file format: format() writes and readLine() picks fields by these
// positions, so a change must be made in all three.
const char* const columns[] = {"ended",   "seed",   "outcome", "deepest", "seconds",
                               "battles", "felled", "party",   "ending"};
constexpr std::size_t columnCount = sizeof(columns) / sizeof(columns[0]);

std::string describe(const std::filesystem::path& path, const std::string& problem) {
    return path.string() + ": " + problem;
}

std::string systemError(int error) {
    return std::strerror(error);
}

// A text must stay inside its own column and line.
std::string oneColumn(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return text;
}

std::vector<std::string> splitColumns(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        // With no tab left, npos minus start is at least the rest of the line, so substr takes all
        // of it. Empty fields are kept: two tabs in a row give an empty column.
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) {
            return fields;
        }
        start = tab + 1;
    }
}

std::optional<RunRecord::Outcome> outcomeFrom(const std::string& name) {
    for (const auto outcome :
         {RunRecord::Outcome::Won, RunRecord::Outcome::Lost, RunRecord::Outcome::Left}) {
        if (name == RunRecord::outcomeName(outcome)) {
            return outcome;
        }
    }
    return std::nullopt;
}

bool readCount(const std::string& text, int& value) {
    return parseNumber(text.c_str(), value) && value >= 0;
}

// What is wrong with the line, or nothing when it is a whole run.
std::optional<std::string> readLine(const std::string& line, RunRecord& record) {
    const std::vector<std::string> fields = splitColumns(line);
    // Checked first, because the fixed indexes 0 to 8 below rely on it.
    if (fields.size() != columnCount) {
        return "expected " + std::to_string(columnCount) + " columns separated by tabs, found " +
               std::to_string(fields.size());
    }
    record.endedAt = fields[0];
    if (!parseNumber(fields[1].c_str(), record.seed)) {
        return "the seed " + QuotedText::quote(fields[1]) + " is not a whole number";
    }
    const auto outcome = outcomeFrom(fields[2]);
    if (!outcome) {
        return "the outcome " + QuotedText::quote(fields[2]) + " is none of won, lost, left";
    }
    record.outcome = *outcome;
    // Same order as columns 3 to 5, so that i finds both the target and the name for the message:
    // i = 1 is secondsPlayed and "seconds".
    int* const counts[] = {&record.deepestLevel, &record.secondsPlayed, &record.battlesWon};
    for (std::size_t i = 0; i < 3; ++i) {
        if (!readCount(fields[3 + i], *counts[i])) {
            return std::string("the ") + columns[3 + i] + " " + QuotedText::quote(fields[3 + i]) +
                   " is not a whole number";
        }
    }
    record.enemiesFelled = fields[6];
    record.party = fields[7];
    record.ending = fields[8];
    return std::nullopt;
}

// A file whose last line lacks its line end (cut short, or edited by hand)
// must not glue the new run onto it.
std::string leadFor(int descriptor) {
    struct stat status {};
    // An empty file needs the header before its first run. A failed fstat is treated alike, since
    // parse() skips surplus header lines.
    if (::fstat(descriptor, &status) != 0 || status.st_size == 0) {
        return RecordsFile::header();
    }
    char last = '\n';
    // Looks at the final byte alone: in a file of 120 bytes, the one at offset 119. If it cannot
    // be read, last stays a line end and nothing is added.
    if (::pread(descriptor, &last, 1, status.st_size - 1) == 1 && last != '\n') {
        return "\n";
    }
    return "";
}

// One write, so that the line reaches the file whole or not at all.
bool writeOnce(int descriptor, const std::string& text) {
    ssize_t written = 0;
    // Only an interrupted call that wrote nothing is repeated; repeating after a partial write
    // would double its text.
    do {
        written = ::write(descriptor, text.data(), text.size());
    } while (written < 0 && errno == EINTR);
    if (written >= 0 && static_cast<std::size_t>(written) != text.size()) {
        // A short write sets no errno, so append() would otherwise have no reason to print.
        errno = ENOSPC;
        return false;
    }
    return written >= 0;
}

// A strict order, as std::stable_sort requires: records equal in all four fields give false both
// ways. A win at level 3 beats a loss at level 9; of two losses at level 4, 300 seconds beats 420.
bool betterThan(const RunRecord& a, const RunRecord& b) {
    const bool aWon = a.outcome == RunRecord::Outcome::Won;
    const bool bWon = b.outcome == RunRecord::Outcome::Won;
    if (aWon != bWon) {
        return aWon;
    }
    if (a.deepestLevel != b.deepestLevel) {
        return a.deepestLevel > b.deepestLevel;
    }
    if (a.secondsPlayed != b.secondsPlayed) {
        return a.secondsPlayed < b.secondsPlayed;
    }
    return a.endedAt < b.endedAt;
}

} // namespace

RecordsFile::RecordsFile(std::filesystem::path path) : path(std::move(path)) {}

std::filesystem::path RecordsFile::defaultPath() {
    const auto folder = PlayerFolders::dataFolder();
    return folder ? *folder / "records.tsv" : std::filesystem::path();
}

const std::filesystem::path& RecordsFile::getPath() const {
    return path;
}

bool RecordsFile::append(const RunRecord& record, std::ostream& report) const {
    const std::string notKept = "; the run is not kept";
    if (const std::string problem = SafeFile::makeFolder(path.parent_path()); !problem.empty()) {
        report << problem << notKept << std::endl;
        return false;
    }
    const SafeFile::Opened opened = SafeFile::openToAppend(path);
    if (opened.descriptor < 0) {
        report << opened.problem << notKept << std::endl;
        return false;
    }
    const int descriptor = opened.descriptor;
    const bool written = writeOnce(descriptor, leadFor(descriptor) + format(record));
    // Saved at once, because the close below may change errno.
    const int writeError = errno;
    const bool closed = ::close(descriptor) == 0;
    if (!written || !closed) {
        report << describe(path,
                           "cannot be written (" + systemError(!written ? writeError : errno) + ")")
               << notKept << std::endl;
        return false;
    }
    return true;
}

std::vector<RunRecord> RecordsFile::read(std::ostream& report) const {
    const SafeFile::Contents contents = SafeFile::read(path);
    const std::string noneShown = "; no runs are shown";
    switch (contents.result) {
    case SafeFile::Contents::Result::Missing:
        return {};
    case SafeFile::Contents::Result::Refused:
        report << SafeFile::describeRefusal(path, contents.why) << noneShown << std::endl;
        return {};
    case SafeFile::Contents::Result::Failed:
        report << describe(path, "cannot be read (" + contents.why + ")") << noneShown << std::endl;
        return {};
    case SafeFile::Contents::Result::Read:
        break;
    }
    std::istringstream in(contents.text);
    return parse(in, path.string(), report);
}

std::vector<RunRecord> RecordsFile::parse(std::istream& in, const std::string& name,
                                          std::ostream& report) {
    std::vector<RunRecord> records;
    std::string headerLine = header();
    // getline drops line ends, so the header is compared without its own.
    headerLine.pop_back();
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Goes before the comparison, so that files saved with CRLF line ends still match the
        // header.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // Two games starting a new file at once may both write the header.
        if (line.empty() || line == headerLine) {
            continue;
        }
        // Made anew for each line: readLine() may fill part of it before it finds a fault, and
        // those values must not reach the next run.
        RunRecord record;
        if (const auto problem = readLine(line, record)) {
            report << name << ":" << number << ": " << *problem << "; the line is skipped"
                   << std::endl;
            continue;
        }
        records.push_back(std::move(record));
    }
    return records;
}

std::string RecordsFile::header() {
    std::string line;
    for (const char* column : columns) {
        line += (line.empty() ? "" : "\t") + std::string(column);
    }
    return line + "\n";
}

std::string RecordsFile::format(const RunRecord& record) {
    return oneColumn(record.endedAt) + "\t" + std::to_string(record.seed) + "\t" +
           RunRecord::outcomeName(record.outcome) + "\t" + std::to_string(record.deepestLevel) +
           "\t" + std::to_string(record.secondsPlayed) + "\t" + std::to_string(record.battlesWon) +
           "\t" + oneColumn(record.enemiesFelled) + "\t" + oneColumn(record.party) + "\t" +
           oneColumn(record.ending) + "\n";
}

std::vector<RunRecord> RecordsFile::best(std::vector<RunRecord> records, std::size_t count) {
    // Stable, so full ties keep the order they came in.
    std::stable_sort(records.begin(), records.end(), betterThan);
    // The test lets resize() only shrink the list; with fewer runs than count it would pad it with
    // blank ones.
    if (records.size() > count) {
        records.resize(count);
    }
    return records;
}
