#pragma once

#include "Canvas.h"

// The tiles the map is built from: floor, wall faces and the tops of the rock.
namespace art::terrain {

// Floor tile 1 + c for quarter case c (0 to 4).
Canvas floorTile(int c);

// Rock top tile 288 + c, drawn two cells above its rock, over the figures.
Canvas rockTopTile(int c);

// Wall face tiles: 256 lower half, continuing; 257 lower half, its left
// quarters a left end and its right quarters a right end; 258 and 259 the
// upper halves of the same.
Canvas wallFaceTile(int index);

} // namespace art::terrain
