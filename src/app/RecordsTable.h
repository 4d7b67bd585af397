#pragma once

#include "core/RunRecord.h"

#include <string>
#include <vector>

// The best runs as plain text for a terminal: a header line, then a line per
// run, each column as wide as its widest cell; "No runs yet." when there are
// none. What --records prints.
class RecordsTable {
public:
    // Ranks the runs itself and shows the best RecordsFile::bestCount.
    static std::string format(std::vector<RunRecord> records);
};
