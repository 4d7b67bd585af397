#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// Four-way region operations on the generator's work grids. Both walk the
// region depth first over an explicit stack, looking at the neighbours left,
// up, right and down in that order, so large open maps need no deep recursion.
class MapGeneratorUtil {
public:
    // A width by height grid indexed [x][y].
    using Grid = std::vector<std::vector<int>>;

    MapGeneratorUtil(int width, int height);
    virtual ~MapGeneratorUtil();

    // Gives the four-way region of `from` values around (x, y) the value `to`
    // and returns its size; 0 when (x, y) does not hold `from`. from != to.
    int floodFill(Grid& grid, int x, int y, int from, int to);
    // The same, calling changed(x, y) for every cell given the value `to`.
    template <typename Changed>
    int floodFill(Grid& grid, int x, int y, int from, int to, Changed changed);
    // The number of cells of the four-way region of `value` around (x, y)
    // found before reaching `limit`: the whole region when it is smaller,
    // otherwise at least the limit (up to three more). A negative limit counts
    // the whole region. 0 when (x, y) does not hold the value.
    int countRegion(const Grid& grid, int x, int y, int value, int limit);

private:
    // Starts a new operation: marks of earlier operations no longer count.
    void clearVisited();
    bool isVisited(int x, int y) const;
    void markVisited(int x, int y);
    // Pushes the neighbours of (x, y) that hold `value` and are not marked yet,
    // marking each.
    void pushNeighbours(const Grid& grid, int x, int y, int value);

    int width;
    int height;
    // visited[x][y] == mark when the cell was reached by the current operation;
    // a new mark per operation clears the grid without touching it.
    std::vector<std::vector<unsigned>> visited;
    unsigned mark;
    std::vector<std::pair<int, int>> stack;
};

template <typename Changed>
int MapGeneratorUtil::floodFill(Grid& grid, int x, int y, int from, int to, Changed changed) {
    if (grid[x][y] != from) {
        return 0;
    }
    clearVisited();
    stack.clear();
    stack.emplace_back(x, y);
    grid[x][y] = to;
    changed(x, y);
    int count = 0;
    while (!stack.empty()) {
        const auto [cx, cy] = stack.back();
        stack.pop_back();
        ++count;
        const std::size_t first = stack.size();
        pushNeighbours(grid, cx, cy, from);
        for (std::size_t i = first; i < stack.size(); ++i) {
            grid[stack[i].first][stack[i].second] = to;
            changed(stack[i].first, stack[i].second);
        }
    }
    return count;
}
