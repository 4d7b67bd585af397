#pragma once

#include "dungeon/MapGeneratorUtil.h"

#include <utility>
#include <vector>

class Map;

// Splits a map's floor into rooms by distance from the walls, like basins
// filling up: open areas far from walls seed rooms first, then the rooms grow
// outwards ring by ring. Labels start at 3; walls are 1.
//
// Every stage only touches the cells it labels and their neighbours, so the
// whole labelling costs about as much as a few passes over the map.
class RoomBasins {
public:
    RoomBasins(const Map& map, MapGeneratorUtil& utility);
    virtual ~RoomBasins();

    void label();
    // Valid after label(): 1 for walls, a label of 3 or more for floor.
    const MapGeneratorUtil::Grid& getLabels() const;

private:
    using Cell = std::pair<int, int>;

    static constexpr int Unlabelled = 0;
    static constexpr int WallCell = 1;
    static constexpr int NearWall = 2;
    static constexpr int FirstLabel = 3;

    // Holds back the floor cells within `radius` of a wall or the map edge and
    // returns the cells left to label, in scan order.
    std::vector<Cell> markStage(int radius);
    // Repeated passes of labelling every unlabelled cell that touches a label,
    // each pass reading the labels as they were before it.
    void grow(const std::vector<Cell>& stageCells);
    // Labels what growing could not reach, the first unlabelled cell in scan
    // order at a time, opening a new room where no label touches it.
    void seed(const std::vector<Cell>& stageCells);
    void releaseStage();
    // The label an unlabelled cell takes from its 3 by 3 square, 0 if none.
    int tally(int x, int y) const;
    // Whether the square of the given radius around the cell holds a wall or
    // reaches outside the map.
    bool isNearWall(int x, int y, int radius) const;
    int countWalls(int left, int top, int right, int bottom) const;

    MapGeneratorUtil::Grid labels;
    MapGeneratorUtil& utility;
    // wallSums[(x + 1) * (height + 1) + y + 1]: walls with coordinates up to (x, y).
    std::vector<int> wallSums;
    // Cells already queued for a grow pass hold that pass's number.
    std::vector<std::vector<int>> queuedIn;
    int width;
    int height;
    int nextLabel;
    int growPass;
};
