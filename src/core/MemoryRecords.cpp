/*
 * Appends records in memory; read returns a copy, oldest first.
 */
#include "core/MemoryRecords.h"

void MemoryRecords::keep(const RunRecord& record) {
    records.push_back(record);
}

std::vector<RunRecord> MemoryRecords::read() {
    return records;
}
