#pragma once

#include "core/RecordsFile.h"
#include "core/RunRecord.h"
#include "core/RunRecords.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

// The records file of one game: every run that ends is added to it, and the
// records screen reads it. A file that cannot be written is named once, the
// first time, and never ends the game; a damaged line is named the first
// time it is read. What is no file at all (a folder, a FIFO) is named once
// and left as it is: no run is added to it and none read from it.
class RecordsKeeper : public RunRecords {
public:
    // Without a path nothing is kept and no runs are read. Without keeping,
    // the runs are read but no run is added (another game keeps them).
    RecordsKeeper(std::filesystem::path path, std::ostream& report, bool keeping = true);

    const std::filesystem::path& getPath() const;
    void keep(const RunRecord& record) override;
    std::vector<RunRecord> read() override;

private:
    std::optional<RecordsFile> file;
    std::ostream& report;
    bool keeping;
    bool writeFailureNamed;
    std::set<std::string> damageNamed;
};
