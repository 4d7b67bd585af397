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
// time it is read.
class RecordsKeeper : public RunRecords {
public:
    // Without a path nothing is kept and no runs are read.
    RecordsKeeper(std::filesystem::path path, std::ostream& report);

    const std::filesystem::path& getPath() const;
    void keep(const RunRecord& record) override;
    std::vector<RunRecord> read() override;

private:
    std::optional<RecordsFile> file;
    std::ostream& report;
    bool writeFailureNamed;
    std::set<std::string> damageNamed;
};
