#pragma once

#include "core/RunRecords.h"

// Records that last only as long as the process.
class MemoryRecords : public RunRecords {
public:
    void keep(const RunRecord& record) override;
    std::vector<RunRecord> read() override;

private:
    std::vector<RunRecord> records;
};
