#pragma once

#include <map>

// Values drawn by weight, the weights read as probabilities. One entry per
// weight: adding a weight already present changes nothing, so the entry added
// first stays. Whatever part of 0..1 the weights leave uncovered falls to the
// entry of the largest weight.
class WeightedTable {
public:
    WeightedTable();
    virtual ~WeightedTable();

    void add(int value, float weight);
    // Walks the entries in ascending weight with r = Random::fraction(): the
    // first entry whose weight exceeds r wins, else r loses that weight.
    // Throws InvalidFunctionException on an empty table.
    int draw() const;
    const std::map<float, int>& getEntries() const;

private:
    std::map<float, int> entries;
};
