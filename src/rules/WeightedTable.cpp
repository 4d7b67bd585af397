/*
 * Draws a value by walking a map ordered by weight, so smaller weights are tested first.
 */
#include "rules/WeightedTable.h"

#include "core/InvalidFunctionException.h"
#include "core/Random.h"

WeightedTable::WeightedTable() = default;

WeightedTable::~WeightedTable() = default;

void WeightedTable::add(int value, float weight) {
    entries.emplace(weight, value);
}

int WeightedTable::draw() const {
    if (entries.empty()) {
        throw InvalidFunctionException("Cannot draw from an empty weighted table");
    }
    float r = Random::fraction();
    for (const auto& entry : entries) {
        // With weights 0.2 and 0.5 and r = 0.6, the first leaves 0.4 and the second wins.
        if (entry.first > r) {
            return entry.second;
        }
        r = r - entry.first;
    }
    return entries.rbegin()->second;
}

const std::map<float, int>& WeightedTable::getEntries() const {
    return entries;
}
