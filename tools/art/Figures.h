#pragma once

#include "Canvas.h"

// The figures: the map figure, the battle figures and the battle effects.
namespace art::figures {

// The map figure lies in this rectangle of "skeleton-large.png"; its feet
// stand in the 16 by 16 square at (8, 22) inside it.
constexpr int MapFigureLeft = 15;
constexpr int MapFigureTop = 13;
constexpr int MapFigureWidth = 32;
constexpr int MapFigureHeight = 36;

// Both battle figures share one size: an enemy keeps the rectangle of the
// default figure when its picture changes.
constexpr int BattleFigureSize = 48;

Canvas mapFigure();
Canvas rogue();
Canvas bat();
Canvas target();
Canvas fireball();

} // namespace art::figures
