#pragma once

#include "core/RunRecord.h"

#include <vector>

// Where ended runs are kept and read back from: the records file in the
// game, a list in memory for tests and tools.
class RunRecords {
public:
    virtual ~RunRecords();

    virtual void keep(const RunRecord& record) = 0;
    // Every run kept, oldest first.
    virtual std::vector<RunRecord> read() = 0;
};
