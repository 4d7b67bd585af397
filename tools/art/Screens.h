#pragma once

#include "Canvas.h"

// The full-window pictures: the battle background, the game-over screen and
// the victory screen, shown when the party leaves the caves.
namespace art::screens {

constexpr int WindowWidth = 640;
constexpr int WindowHeight = 480;

Canvas battleBackground();
Canvas gameOver();
Canvas victory();

} // namespace art::screens
