#pragma once

#include "dungeon/MapFill.h"

// The dungeon's filler. Groups: 0 up stairs, 1 down stairs, 2 decorations,
// 3 the chest. Passes: 0 floor art on layer A; 1 wall faces, lower row on
// layer A and upper row on layer B; 2 wall tops on layer A; any other pass
// scatters one decoration per twenty cells on layers A, B and C.
class MapFillDungeon : public MapFill {
public:
    explicit MapFillDungeon(Map& map);
    virtual ~MapFillDungeon();

    void fill(int pass, int layerA, int layerB, int layerC) override;

    // Dresses a generated level on its five layers: floor art (layer 0), wall
    // faces (layers 0 and 3), wall tops (layer 3), decorations (layers 1, 2
    // and 4), then the up stairs on the start cell and the down stairs on the
    // end cell.
    void dressLevel();
};
