#pragma once

#include "Canvas.h"

// The two full-window pictures: the battle background and the game-over screen.
namespace art::screens {

constexpr int WindowWidth = 640;
constexpr int WindowHeight = 480;

Canvas battleBackground();
Canvas gameOver();

} // namespace art::screens
