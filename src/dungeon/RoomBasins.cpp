#include "dungeon/RoomBasins.h"

#include "dungeon/Map.h"

RoomBasins::RoomBasins(const Map& map, MapGeneratorUtil& utility)
    : labels(map.getWidth(), std::vector<int>(map.getHeight(), Unlabelled)), utility(utility),
      wallSums((map.getWidth() + 1) * (map.getHeight() + 1), 0),
      queuedIn(map.getWidth(), std::vector<int>(map.getHeight(), 0)),
      width(static_cast<int>(map.getWidth())), height(static_cast<int>(map.getHeight())),
      nextLabel(FirstLabel), growPass(0) {
    const int stride = height + 1;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const int wall = map.isWall(x, y) ? 1 : 0;
            if (wall) {
                labels[x][y] = WallCell;
            }
            wallSums[(x + 1) * stride + y + 1] = wall + wallSums[x * stride + y + 1] +
                                                 wallSums[(x + 1) * stride + y] -
                                                 wallSums[x * stride + y];
        }
    }
}

RoomBasins::~RoomBasins() = default;

void RoomBasins::label() {
    for (int radius = 5; radius >= 0; --radius) {
        const std::vector<Cell> stageCells = markStage(radius);
        grow(stageCells);
        seed(stageCells);
        releaseStage();
    }
}

const MapGeneratorUtil::Grid& RoomBasins::getLabels() const {
    return labels;
}

std::vector<RoomBasins::Cell> RoomBasins::markStage(int radius) {
    std::vector<Cell> stageCells;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            if (labels[x][y] == WallCell) {
                continue;
            }
            if (isNearWall(x, y, radius)) {
                labels[x][y] = NearWall;
            } else if (labels[x][y] == Unlabelled) {
                stageCells.emplace_back(x, y);
            }
        }
    }
    return stageCells;
}

void RoomBasins::grow(const std::vector<Cell>& stageCells) {
    std::vector<Cell> candidates;
    for (const auto& [x, y] : stageCells) {
        if (tally(x, y) != 0) {
            candidates.emplace_back(x, y);
        }
    }
    std::vector<int> newLabels;
    // A cell can only start touching a label when a neighbour was labelled in
    // the pass before, so each pass looks at the neighbours of the last one.
    while (!candidates.empty()) {
        ++growPass;
        newLabels.clear();
        for (const auto& [x, y] : candidates) {
            newLabels.push_back(tally(x, y));
        }
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            labels[candidates[i].first][candidates[i].second] = newLabels[i];
        }
        std::vector<Cell> next;
        for (const auto& [x, y] : candidates) {
            for (int nx = x - 1; nx <= x + 1; ++nx) {
                for (int ny = y - 1; ny <= y + 1; ++ny) {
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height ||
                        labels[nx][ny] != Unlabelled || queuedIn[nx][ny] == growPass) {
                        continue;
                    }
                    queuedIn[nx][ny] = growPass;
                    next.emplace_back(nx, ny);
                }
            }
        }
        candidates.swap(next);
    }
}

void RoomBasins::seed(const std::vector<Cell>& stageCells) {
    // Labelling never unlabels a cell, so the first unlabelled cell in scan
    // order only moves forwards.
    for (const auto& [x, y] : stageCells) {
        if (labels[x][y] != Unlabelled) {
            continue;
        }
        const int touching = tally(x, y);
        if (touching != 0) {
            labels[x][y] = touching;
        } else {
            utility.floodFill(labels, x, y, Unlabelled, nextLabel);
            ++nextLabel;
        }
    }
}

void RoomBasins::releaseStage() {
    for (auto& column : labels) {
        for (int& value : column) {
            if (value == NearWall) {
                value = Unlabelled;
            }
        }
    }
}

int RoomBasins::tally(int x, int y) const {
    int first = 0;
    int firstCount = 0;
    int second = 0;
    int secondCount = 0;
    for (int nx = x - 1; nx <= x + 1; ++nx) {
        for (int ny = y - 1; ny <= y + 1; ++ny) {
            if (nx < 0 || ny < 0 || nx >= width || ny >= height) {
                continue;
            }
            const int value = labels[nx][ny];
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

bool RoomBasins::isNearWall(int x, int y, int radius) const {
    if (x - radius < 0 || y - radius < 0 || x + radius >= width || y + radius >= height) {
        return true;
    }
    return countWalls(x - radius, y - radius, x + radius, y + radius) > 0;
}

int RoomBasins::countWalls(int left, int top, int right, int bottom) const {
    const int stride = height + 1;
    return wallSums[(right + 1) * stride + bottom + 1] - wallSums[left * stride + bottom + 1] -
           wallSums[(right + 1) * stride + top] + wallSums[left * stride + top];
}
