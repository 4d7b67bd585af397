#pragma once

#include "dungeon/MapFill.h"

// The dungeon's filler: its item groups, its passes and the roles of the
// five tile layers it writes.
class MapFillDungeon : public MapFill {
public:
    enum Group { UpStairs = 0, DownStairs = 1, Decorations = 2, Chest = 3 };
    // Floor art on layer A; wall faces, lower row on layer A and upper row on
    // layer B; wall tops on layer A; and (any other pass) one decoration per
    // twenty cells on layers A, B and C.
    enum Pass { FloorPass = 0, WallFacePass = 1, WallTopPass = 2, DecorationPass = 3 };
    // Layers 0 and 1 are drawn under the figures, 2 to 4 over them.
    enum Layer {
        // Floor art and the lower row of wall faces.
        GroundLayer = 0,
        // Objects standing on the floor: decorations, stairs, the chest.
        ObjectLayer = 1,
        // The upper half of tall objects.
        ObjectTopLayer = 2,
        // The upper row of wall faces and the wall tops, drawn see-through.
        WallTopLayer = 3,
        // The upper half of wall hangings.
        HangingLayer = 4,
        LayerCount = 5
    };

    static constexpr unsigned chestTile = 928;
    static constexpr unsigned openedChestTile = 929;

    explicit MapFillDungeon(Map& map);
    virtual ~MapFillDungeon();

    void fill(int pass, int layerA, int layerB, int layerC) override;

    // Dresses a generated level on its five layers: floor art, wall faces,
    // wall tops and decorations, then the up stairs on the start cell and the
    // down stairs on the end cell.
    void dressLevel();
    // The item of a group (stairs, the chest) at a cell, on the object layers.
    void placeObject(Group group, int x, int y);
    // The item drawn as it is but passable, for a cell where an obstacle
    // would cut a passage and no better cell exists.
    void placeObjectWithoutBlocking(Group group, int x, int y);
    // Shows the chest at the cell opened; its cell stays as it was (an
    // obstacle stays one). Nothing where no closed chest is drawn.
    void showChestOpened(int x, int y);
    // Whether the upper half of a tall object or of a hanging is drawn over
    // the cell, and so over whatever stands on it.
    bool isUnderTopPicture(int x, int y) const;
};
