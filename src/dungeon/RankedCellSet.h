#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

// A set of cell numbers from 0 to size - 1 that keeps how many members every
// range of 64, 64^2, 64^3... numbers holds. Adding and removing a member
// touch one count per level, and finding the k-th smallest member or walking
// the members in order skips the empty ranges, so neither costs a pass over
// all cells.
class RankedCellSet {
public:
    explicit RankedCellSet(int size);
    virtual ~RankedCellSet();

    int size() const;
    bool contains(int cell) const;
    // Adding a member or removing a non-member is a mistake of the caller.
    void insert(int cell);
    void erase(int cell);
    // The member with `rank` smaller members; 0 <= rank < size().
    int select(int rank) const;

    // Calls visit(cell) for every member in ascending order. The set must not
    // change during the visit.
    template <typename Visit> void forEach(Visit visit) const;
    // Whether test(cell) holds for a member; tries them in ascending order and
    // stops at the first that passes.
    template <typename Test> bool any(Test test) const;

private:
    static constexpr int levelBits = 6;

    void add(int cell, int change);

    // One bit per cell, 64 cells a word.
    std::vector<std::uint64_t> bits;
    // counts[level][i]: members among cells i * 64^(level + 2) to
    // (i + 1) * 64^(level + 2) - 1. The last level has a single range.
    std::vector<std::vector<int>> counts;
    int members;
};

template <typename Visit> void RankedCellSet::forEach(Visit visit) const {
    any([&visit](int cell) {
        visit(cell);
        return false;
    });
}

template <typename Test> bool RankedCellSet::any(Test test) const {
    const std::vector<int>& groups = counts.front();
    const std::size_t words = bits.size();
    for (std::size_t group = 0; group < groups.size(); ++group) {
        if (groups[group] == 0) {
            continue;
        }
        const std::size_t end = std::min(words, (group + 1) << levelBits);
        for (std::size_t word = group << levelBits; word < end; ++word) {
            for (std::uint64_t rest = bits[word]; rest != 0; rest &= rest - 1) {
                if (test(static_cast<int>(word << levelBits) + __builtin_ctzll(rest))) {
                    return true;
                }
            }
        }
    }
    return false;
}
