#pragma once

#include <optional>
#include <set>
#include <utility>
#include <vector>

class Map;

// Shortest four-way paths over a map's open cells, as the party walks them.
class CavePath {
public:
    using Cell = std::pair<int, int>;

    // The cells from `from` (excluded) to the nearest of `goals` (included);
    // empty when `from` is a goal, nothing when no goal can be reached. The
    // path never enters a cell to `avoid` (but may start on one).
    static std::optional<std::vector<Cell>> find(const Map& map, const Cell& from,
                                                 const std::vector<Cell>& goals,
                                                 const std::set<Cell>& avoid = {});
    // The open cells next to a cell, four-way.
    static std::vector<Cell> openNeighbours(const Map& map, const Cell& cell);
};
