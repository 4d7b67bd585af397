/*
 * Counts and fills regions of equal cells that touch side to side, with an explicit stack instead
 * of recursion. The visited grid and the stack are scratch space shared by the searches: a cell is
 * visited when it holds the current mark, so raising the mark forgets the last search at once.
 */
#include "dungeon/MapGeneratorUtil.h"

#include <algorithm>
#include <limits>

MapGeneratorUtil::MapGeneratorUtil(int width, int height)
    : width(width), height(height),
      visited(std::max(width, 0), std::vector<unsigned>(std::max(height, 0), 0)), mark(0) {}

MapGeneratorUtil::~MapGeneratorUtil() = default;

int MapGeneratorUtil::floodFill(Grid& grid, int x, int y, int from, int to) {
    return floodFill(grid, x, y, from, to, [](int, int) {});
}

// A negative limit counts the whole region; otherwise the search stops once that many cells are
// known, and the result may fall short of the region's size. (x, y) must lie in the grid.
int MapGeneratorUtil::countRegion(const Grid& grid, int x, int y, int value, int limit) {
    if (grid[x][y] != value) {
        return 0;
    }
    clearVisited();
    stack.clear();
    stack.emplace_back(x, y);
    markVisited(x, y);
    int popped = 0;
    while (!stack.empty()) {
        const auto [cx, cy] = stack.back();
        stack.pop_back();
        ++popped;
        pushNeighbours(grid, cx, cy, value);
        // Stacked cells are already marked, so none is counted twice: a first cell with three
        // matching neighbours gives 1 + 3 = 4.
        const int found = popped + static_cast<int>(stack.size());
        if (limit >= 0 && found >= limit) {
            return found;
        }
    }
    return popped;
}

void MapGeneratorUtil::clearVisited() {
    // Without this reset the mark would wrap to 0 and match cells never visited.
    if (mark == std::numeric_limits<unsigned>::max()) {
        for (auto& column : visited) {
            std::fill(column.begin(), column.end(), 0);
        }
        mark = 0;
    }
    ++mark;
}

bool MapGeneratorUtil::isVisited(int x, int y) const {
    return visited[x][y] == mark;
}

void MapGeneratorUtil::markVisited(int x, int y) {
    visited[x][y] = mark;
}

void MapGeneratorUtil::pushNeighbours(const Grid& grid, int x, int y, int value) {
    const std::pair<int, int> neighbours[4] = {{x - 1, y}, {x, y - 1}, {x + 1, y}, {x, y + 1}};
    for (const auto& [nx, ny] : neighbours) {
        if (nx < 0 || ny < 0 || nx >= width || ny >= height) {
            continue;
        }
        // Marking on push, not on pop, keeps a cell reached from two sides from being stacked
        // twice.
        if (grid[nx][ny] == value && !isVisited(nx, ny)) {
            stack.emplace_back(nx, ny);
            markVisited(nx, ny);
        }
    }
}
