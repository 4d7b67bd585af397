#pragma once

#include "dungeon/FillItem.h"

#include <array>
#include <vector>

class Map;

// Dresses a generated map: floor and wall art chosen cell by cell from the
// terrain around it, weighted random objects, stairs and the chest. Everything
// is written as quarter tiles into the map's tile layers; impassable objects
// also block their cell. Subclasses provide the item groups and the passes.
class MapFill {
public:
    explicit MapFill(Map& map);
    virtual ~MapFill();

    virtual void fill(int pass, int layerA, int layerB, int layerC) = 0;

    // Places `count` items of the group at random cells that accept them,
    // trying up to maxTries cells per item; impassable items only where they
    // cut no passage.
    void placeRandomItems(int layerA, int layerB, int layerC, int group, int count);
    // Places an item of the group at the cell without asking the item whether
    // the cell suits it; an impassable one only where it cuts no passage and
    // never on the start or end cell.
    void placeItemAt(int layerA, int layerB, int layerC, int group, int x, int y);
    // Whether the item at the cell leaves the stairs uncovered: an upper half
    // is drawn over the figures, and would hide the stairs under it.
    bool keepsStairsInSight(const FillItem& item, int x, int y) const;
    // Whether placeItemAt would draw the item at the cell.
    bool wouldPlace(const FillItem& item, int x, int y) const;
    // Whether placeItemAt at the cell draws whichever item of the group it chooses.
    bool takesGroupAt(int group, int x, int y) const;
    // Whether an obstacle at the cell keeps the open cells around it
    // connected, judged from its 3 by 3 square.
    bool keepsPassage(int x, int y) const;

protected:
    // Floor art (tiles 1 to 5) on open floor, nothing on walls.
    void fillFloor(int layer);
    // Two-cell-high wall faces above every floor cell with no floor above it,
    // ends marked where the edge stops.
    void fillWallFaces(int lowerLayer, int upperLayer);
    // Wall tops (tiles 288 to 292) drawn two cells above their wall.
    void fillWallTops(int layer);
    const FillItem& chooseItem(int group) const;

    Map* map;
    std::vector<std::vector<FillItem>> groups;
    int width;
    int height;
    int maxTries;

private:
    // The quarter cases (0 to 4) of a cell, top-left, top-right, bottom-left,
    // bottom-right, against the region of open floor or of everything else.
    std::array<unsigned, 4> quarterCases(int x, int y, bool floorRegion) const;
    bool isOpenFloor(int x, int y) const;
    bool isTopEdge(int x, int y) const;
};
