#pragma once

#include "dungeon/RunFill.h"

#include <cstdint>
#include <vector>

class Map;

// Splits a map's floor into rooms by distance from the walls, like basins
// filling up: open areas far from walls seed rooms first, then the rooms grow
// outwards ring by ring. Labels start at 3; walls are 1.
//
// How far each cell lies from the walls is measured once, and every stage
// only touches the cells it labels and their neighbours, so the whole
// labelling costs about as much as a few passes over the map. The grids keep
// a ring of outside cells around the map, which spares every look at a 3 by 3
// square its bounds checks.
class RoomBasins {
public:
    explicit RoomBasins(const Map& map);
    virtual ~RoomBasins();

    void label();
    // Valid after label(): 1 for walls, a label of 3 or more for floor.
    int getLabel(int x, int y) const { return labels[indexOf(x, y)]; }

private:
    static constexpr int Unlabelled = 0;
    static constexpr int WallCell = 1;
    // Already listed for the next grow pass; no label yet.
    static constexpr int Queued = 2;
    static constexpr int FirstLabel = 3;
    // The first stage keeps the floor within 5 cells of a wall back.
    static constexpr int LargestRadius = 5;

    int indexOf(int x, int y) const { return (x + 1) * stride + y + 1; }

    // Sets every floor cell's clearance: its distance to the nearest wall or
    // outside cell, counting diagonal steps as one, or LargestRadius + 1 when
    // that is further. The square of radius r around a cell is free of walls
    // exactly when its clearance is above r.
    void measureClearance();
    // The cells a stage labels, in scan order: those whose square of the
    // radius is free of walls and that no earlier stage labelled.
    std::vector<int> collectStage(int radius) const;
    bool isOpen(int cell, int radius) const;
    // Repeated passes of labelling every open cell that touches a label,
    // each pass reading the labels as they were before it.
    void grow(const std::vector<int>& stageCells, int radius);
    // Labels what growing could not reach, the first unlabelled cell in scan
    // order at a time, opening a new room where no label touches it.
    void seed(const std::vector<int>& stageCells, int radius);
    // The label an unlabelled cell takes from its 3 by 3 square, 0 if none.
    int tally(int cell) const;

    int width;
    int height;
    // Cells of the grids below are (x + 1) * stride + y + 1: a column of
    // height + 2 cells per x, and an outside ring all round.
    int stride;
    std::vector<int> labels;
    std::vector<std::uint8_t> clearance;
    RunFill runFill;
    int nextLabel;
};
