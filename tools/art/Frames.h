#pragma once

#include "Canvas.h"

#include <functional>
#include <vector>

// Turning one drawn figure into the frames of an animation, and laying the
// frames out as the game reads them (see SheetLayouts.h).
namespace art::frames {

// The frames side by side, left to right, each as large as the first.
Canvas strip(const std::vector<Canvas>& frames);

// A walk sheet: `cell(facing, frame)` drawn in row `facing`, column `frame`.
Canvas walkSheet(const std::function<Canvas(int facing, int frame)>& cell);

// Breathing out: the rows above `waist` sink by one pixel, those above
// `chest` by `depth` (0 to 2); everything below the waist stays put.
Canvas settle(const Canvas& body, int waist, int chest, int depth);

// The whole picture moved by (dx, dy); what moves out is lost.
Canvas shifted(const Canvas& picture, int dx, int dy);

// A fighter struck: thrown back by `recoil` pixels at the head and one at
// the feet (negative: to the left), its colours flashed towards white and
// its rim white.
Canvas struck(const Canvas& body, int recoil);

// A frame: `body`, drawn at (x, y), over the shadow that stays on the ground.
Canvas onGround(const Canvas& shadow, const Canvas& body, int x = 0, int y = 0);

} // namespace art::frames
