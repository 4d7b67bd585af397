/*
 * Stands between the game and one records file, so that trouble with the file ends up on the
 * report. The constructor settles whether there is a file at all; without one, adding does nothing
 * and reading gives no runs. Both paths remember what they have already reported.
 */
#include "app/RecordsKeeper.h"

#include "core/SafeFile.h"

#include <sstream>
#include <utility>

RecordsKeeper::RecordsKeeper(std::filesystem::path path, std::ostream& report, bool keeping)
    : report(report), keeping(keeping), writeFailureNamed(false) {
    const SafeFile::Look there = SafeFile::look(path);
    if (there.kind == SafeFile::Look::Kind::Other) {
        report << SafeFile::describeRefusal(path, there.what)
               << "; no runs are kept in it or shown from it" << std::endl;
        return;
    }
    if (!path.empty()) {
        file.emplace(std::move(path));
    }
}

const std::filesystem::path& RecordsKeeper::getPath() const {
    static const std::filesystem::path none;
    return file ? file->getPath() : none;
}

void RecordsKeeper::keep(const RunRecord& record) {
    if (!file || !keeping) {
        return;
    }
    // Collected apart from the report, so that a repeated failure can be dropped.
    std::ostringstream failure;
    if (!file->append(record, failure) && !writeFailureNamed) {
        report << failure.str() << std::flush;
        writeFailureNamed = true;
    }
}

std::vector<RunRecord> RecordsKeeper::read() {
    if (!file) {
        return {};
    }
    std::stringstream problems;
    std::vector<RunRecord> records = file->read(problems);
    std::string line;
    while (std::getline(problems, line)) {
        // insert gives false for a line already in the set, which keeps a second read quiet.
        if (damageNamed.insert(line).second) {
            report << line << std::endl;
        }
    }
    return records;
}
