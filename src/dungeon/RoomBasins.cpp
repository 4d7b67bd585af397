#include "dungeon/RoomBasins.h"

#include "dungeon/Map.h"

#include <algorithm>

RoomBasins::RoomBasins(const Map& map)
    : width(static_cast<int>(map.getWidth())), height(static_cast<int>(map.getHeight())),
      stride(height + 2),
      labels(static_cast<std::size_t>(width + 2) * static_cast<std::size_t>(stride), WallCell),
      clearance(labels.size(), 0), runFill(width + 2, stride), nextLabel(FirstLabel) {
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            if (!map.isWall(x, y)) {
                labels[indexOf(x, y)] = Unlabelled;
            }
        }
    }
}

RoomBasins::~RoomBasins() = default;

void RoomBasins::label() {
    measureClearance();
    for (int radius = LargestRadius; radius >= 0; --radius) {
        const std::vector<int> stageCells = collectStage(radius);
        grow(stageCells, radius);
        seed(stageCells, radius);
    }
}

void RoomBasins::measureClearance() {
    // The first sweep brings each cell the distance from the walls behind it
    // in scan order, the second from those ahead; with diagonal steps counting
    // as one, the two together give the exact distance. Walls and the outside
    // ring stay at 0.
    const int most = LargestRadius + 1;
    const auto reach = [most](int nearest) {
        return static_cast<std::uint8_t>(std::min(nearest + 1, most));
    };
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const int cell = indexOf(x, y);
            if (labels[cell] != WallCell) {
                clearance[cell] =
                    reach(std::min({clearance[cell - stride - 1], clearance[cell - stride],
                                    clearance[cell - stride + 1], clearance[cell - 1]}));
            }
        }
    }
    for (int x = width - 1; x >= 0; --x) {
        for (int y = height - 1; y >= 0; --y) {
            const int cell = indexOf(x, y);
            if (labels[cell] != WallCell) {
                clearance[cell] =
                    std::min(clearance[cell],
                             reach(std::min({clearance[cell + stride + 1], clearance[cell + stride],
                                             clearance[cell + stride - 1], clearance[cell + 1]})));
            }
        }
    }
}

std::vector<int> RoomBasins::collectStage(int radius) const {
    // Every stage labels all the cells it lets in (seeding leaves none), so a
    // stage's cells are those it is the first to let in, and finding them
    // needs no look at the labels. The outside ring has no clearance.
    std::vector<int> stageCells;
    const auto firstLetIn = static_cast<std::uint8_t>(radius + 1);
    for (std::size_t cell = 0; cell < clearance.size(); ++cell) {
        if (clearance[cell] == firstLetIn) {
            stageCells.push_back(static_cast<int>(cell));
        }
    }
    return stageCells;
}

bool RoomBasins::isOpen(int cell, int radius) const {
    return clearance[cell] > radius && labels[cell] == Unlabelled;
}

void RoomBasins::grow(const std::vector<int>& stageCells, int radius) {
    std::vector<int> candidates;
    for (const int cell : stageCells) {
        if (tally(cell) != 0) {
            candidates.push_back(cell);
        }
    }
    std::vector<int> newLabels;
    std::vector<int> next;
    // A cell can only start touching a label when a neighbour was labelled in
    // the pass before, so each pass looks at the neighbours of the last one.
    // Every candidate touches a label and so takes one.
    while (!candidates.empty()) {
        newLabels.clear();
        for (const int cell : candidates) {
            newLabels.push_back(tally(cell));
        }
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            labels[candidates[i]] = newLabels[i];
        }
        next.clear();
        for (const int cell : candidates) {
            for (int dx = -stride; dx <= stride; dx += stride) {
                for (int dy = -1; dy <= 1; ++dy) {
                    const int neighbour = cell + dx + dy;
                    if (isOpen(neighbour, radius)) {
                        labels[neighbour] = Queued;
                        next.push_back(neighbour);
                    }
                }
            }
        }
        candidates.swap(next);
    }
}

void RoomBasins::seed(const std::vector<int>& stageCells, int radius) {
    // Labelling never unlabels a cell, so the first unlabelled cell in scan
    // order only moves forwards.
    for (const int cell : stageCells) {
        if (labels[cell] != Unlabelled) {
            continue;
        }
        const int touching = tally(cell);
        if (touching != 0) {
            labels[cell] = touching;
            continue;
        }
        runFill.fill(
            cell, [this, radius](int other) { return isOpen(other, radius); },
            [this](int other) { labels[other] = nextLabel; });
        ++nextLabel;
    }
}

int RoomBasins::tally(int cell) const {
    int first = 0;
    int firstCount = 0;
    int second = 0;
    int secondCount = 0;
    for (int dx = -stride; dx <= stride; dx += stride) {
        for (int dy = -1; dy <= 1; ++dy) {
            const int value = labels[cell + dx + dy];
            if (value < FirstLabel) {
                continue;
            }
            if (first == 0 || value == first) {
                first = value;
                ++firstCount;
            } else if (second == 0 || value == second) {
                second = value;
                ++secondCount;
            }
        }
    }
    if (first == 0) {
        return 0;
    }
    // A tie goes to the label met later.
    return secondCount >= firstCount ? second : first;
}
