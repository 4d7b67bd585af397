#include "dungeon/RankedCellSet.h"

#include <algorithm>

RankedCellSet::RankedCellSet(int size)
    : bits((static_cast<std::size_t>(std::max(size, 0)) + 63) >> levelBits, 0), members(0) {
    // Ranges over the words until one range covers them all; there is always
    // at least one level, so that forEach can skip empty groups of words.
    std::size_t ranges = bits.size();
    do {
        ranges = (ranges + 63) >> levelBits;
        counts.emplace_back(std::max<std::size_t>(ranges, 1), 0);
    } while (ranges > 1);
}

RankedCellSet::~RankedCellSet() = default;

int RankedCellSet::size() const {
    return members;
}

bool RankedCellSet::contains(int cell) const {
    return (bits[static_cast<std::size_t>(cell) >> levelBits] >> (cell & 63)) & 1u;
}

void RankedCellSet::insert(int cell) {
    bits[static_cast<std::size_t>(cell) >> levelBits] |= std::uint64_t{1} << (cell & 63);
    add(cell, 1);
}

void RankedCellSet::erase(int cell) {
    bits[static_cast<std::size_t>(cell) >> levelBits] &= ~(std::uint64_t{1} << (cell & 63));
    add(cell, -1);
}

void RankedCellSet::add(int cell, int change) {
    members += change;
    auto range = static_cast<std::size_t>(cell) >> levelBits;
    for (std::vector<int>& level : counts) {
        range >>= levelBits;
        level[range] += change;
    }
}

int RankedCellSet::select(int rank) const {
    // From the widest ranges down: skip whole ranges while the rank lies past them.
    std::size_t range = 0;
    for (auto level = counts.rbegin(); level != counts.rend(); ++level) {
        range <<= levelBits;
        while ((*level)[range] <= rank) {
            rank -= (*level)[range];
            ++range;
        }
    }
    std::size_t word = range << levelBits;
    while (true) {
        const int inWord = __builtin_popcountll(bits[word]);
        if (inWord > rank) {
            break;
        }
        rank -= inWord;
        ++word;
    }
    std::uint64_t rest = bits[word];
    for (; rank > 0; --rank) {
        rest &= rest - 1;
    }
    return static_cast<int>(word << levelBits) + __builtin_ctzll(rest);
}
