/*
 * Searches the grid breadth first, so cells are taken in order of their distance from the start
 * and the first goal taken is a nearest one. Each cell found remembers the cell it was found from,
 * and the path is read back along these links. The fixed order of the four steps settles which of
 * several equally short ways is returned.
 */
#include "CavePath.h"

#include "dungeon/Map.h"

#include <algorithm>
#include <map>
#include <queue>

namespace {

const int steps[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

bool isOpen(const Map& map, const CavePath::Cell& cell) {
    return !map.isBlocked(static_cast<unsigned>(cell.first), static_cast<unsigned>(cell.second));
}

} // namespace

std::optional<std::vector<CavePath::Cell>> CavePath::find(const Map& map, const Cell& from,
                                                          const std::vector<Cell>& goals,
                                                          const std::set<Cell>& avoid) {
    // Also the record of cells already seen: the start is in it from the outset, so no link is
    // ever made back into it.
    std::map<Cell, Cell> cameFrom{{from, from}};
    std::queue<Cell> frontier;
    frontier.push(from);
    while (!frontier.empty()) {
        const Cell cell = frontier.front();
        frontier.pop();
        if (std::find(goals.begin(), goals.end(), cell) != goals.end()) {
            std::vector<Cell> path;
            for (Cell at = cell; at != from; at = cameFrom[at]) {
                path.push_back(at);
            }
            std::reverse(path.begin(), path.end());
            return path;
        }
        for (const Cell& next : openNeighbours(map, cell)) {
            if (avoid.count(next) == 0 && cameFrom.emplace(next, cell).second) {
                frontier.push(next);
            }
        }
    }
    return std::nullopt;
}

std::vector<CavePath::Cell> CavePath::openNeighbours(const Map& map, const Cell& cell) {
    std::vector<Cell> open;
    for (const auto& step : steps) {
        const Cell next(cell.first + step[0], cell.second + step[1]);
        if (isOpen(map, next)) {
            open.push_back(next);
        }
    }
    return open;
}
