#include "core/Game.h"

Game::~Game() = default;
