#pragma once

#include "Canvas.h"

// Everything the map places on top of floor and walls: decorations, wall
// hangings, stairs and the chest.
namespace art::props {

// The picture of a used tile index that is not floor, wall face or rock top.
Canvas propTile(int index);

// Decorations, each one 32 by 32 tile standing on floor.
Canvas boulder();
Canvas stalagmites();
Canvas bones();
Canvas crystals();
Canvas mushrooms();
// Two cells high (32 by 64): the upper half is drawn over the figures.
Canvas standingStone();

// Wall hangings, 32 by 64: the lower half over the lower row of a wall face,
// the upper half over the upper row.
Canvas torch();
Canvas chains();
Canvas rune();
Canvas roots();
Canvas banner();
Canvas cobweb();

Canvas stairsUp();
Canvas stairsDown();
Canvas chest();
// The chest after it gave its item.
Canvas openedChest();

} // namespace art::props
