#pragma once

#include <vector>

// Four-way flood fill over a grid stored a column at a time (cell number
// x * height + y). It fills a whole run of a column at once and then looks
// for runs beside it in the two neighbouring columns, so it reads memory in
// order and keeps one stack entry per run instead of one per cell: on large
// maps a cell-by-cell fill spends most of its time waiting for memory.
//
// Which cells a fill reaches does not depend on the order it visits them in,
// so it gives the same regions as any other four-way fill.
class RunFill {
public:
    RunFill(int width, int height);
    virtual ~RunFill();

    // Fills the four-way region around `start` of the cells for which
    // canFill(cell) holds: calls fillCell(cell) once for each, which must make
    // canFill false for it. With a limit of 0 or more, stops after the run
    // that brings the count to the limit. Returns the number of cells filled,
    // 0 when canFill(start) does not hold.
    template <typename CanFill, typename Fill>
    int fill(int start, CanFill canFill, Fill fillCell, int limit = -1);

private:
    // Pushes the first cell of every run of fillable cells of `column`
    // between the rows `top` and `bottom`.
    template <typename CanFill> void pushRuns(int column, int top, int bottom, CanFill& canFill);

    int width;
    int height;
    std::vector<int> seeds;
};

template <typename CanFill, typename Fill>
int RunFill::fill(int start, CanFill canFill, Fill fillCell, int limit) {
    if (!canFill(start)) {
        return 0;
    }
    seeds.clear();
    seeds.push_back(start);
    int count = 0;
    while (!seeds.empty()) {
        const int seed = seeds.back();
        seeds.pop_back();
        // Another run may have reached this one since it was pushed.
        if (!canFill(seed)) {
            continue;
        }
        const int column = seed / height;
        const int base = column * height;
        int top = seed - base;
        int bottom = top;
        while (top > 0 && canFill(base + top - 1)) {
            --top;
        }
        while (bottom < height - 1 && canFill(base + bottom + 1)) {
            ++bottom;
        }
        for (int row = top; row <= bottom; ++row) {
            fillCell(base + row);
        }
        count += bottom - top + 1;
        if (limit >= 0 && count >= limit) {
            return count;
        }
        if (column > 0) {
            pushRuns(column - 1, top, bottom, canFill);
        }
        if (column < width - 1) {
            pushRuns(column + 1, top, bottom, canFill);
        }
    }
    return count;
}

template <typename CanFill>
void RunFill::pushRuns(int column, int top, int bottom, CanFill& canFill) {
    const int base = column * height;
    bool inRun = false;
    for (int row = top; row <= bottom; ++row) {
        const bool fillable = canFill(base + row);
        if (fillable && !inRun) {
            seeds.push_back(base + row);
        }
        inRun = fillable;
    }
}
