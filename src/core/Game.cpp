/*
 * Gives games without a state description an empty line by default.
 */
#include "core/Game.h"

Game::~Game() = default;

std::string Game::describeState(Scene* /*top*/) {
    return "";
}
