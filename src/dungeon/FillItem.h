#pragma once

class Map;

// One kind of object a filler can place, and how often it is chosen within its
// group. Impassable objects on the floor make their cell Occupied.
class FillItem {
public:
    enum Placement {
        OnFloor = 0,
        // A tall object on open floor, its upper half drawn in the cell above.
        TallOnFloor = 2,
        // A wall hanging, on a wall cell with no wall below it, its upper half
        // drawn in the cell above.
        OnWall = 3
    };

    // wallRule 0 accepts a cell with no wall or at least three walls in its
    // 3 by 3 square (outside counts as wall); wallRule 2 at least three.
    FillItem(int tile, int weight, bool passable, int placement, int wallRule);
    virtual ~FillItem();

    int getTile() const;
    int getWeight() const;
    bool isPassable() const;
    int getPlacement() const;
    int getWallRule() const;
    // Whether an upper half is drawn in the cell above, over the figures.
    bool hasUpperHalf() const;

    // Never on the start or end cell, which the stairs keep free.
    bool canPlace(const Map& map, int x, int y, int layerA, int layerB) const;
    // Draws the object: its lower tile on layer A, the upper one on layer B
    // (tall objects) or C (hangings).
    void place(Map& map, int x, int y, int layerA, int layerB, int layerC) const;

private:
    bool acceptsWalls(const Map& map, int x, int y) const;

    int tile;
    int weight;
    int placement;
    bool passable;
    int wallRule;
};
