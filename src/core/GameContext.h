#pragma once

#include "core/Context.h"
#include "core/RunTape.h"

class GameController;

// Owns what a Context refers to and installs it into the controller for as
// long as it lives: the scenes pushed from then on get it, and the tape
// follows the frames.
class GameContext {
public:
    explicit GameContext(GameController& controller);
    virtual ~GameContext();

    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    const Context& get() const;
    RunTape& getTape();

private:
    GameController& controller;
    RunTape tape;
    Context context;
};
