#pragma once

#include "core/GameSignal.h"

// Hears the game's signals (GameSignals::addListener).
class GameSignalListener {
public:
    virtual ~GameSignalListener();

    // Called as the signal is announced, on the game's thread.
    virtual void onGameSignal(GameSignal signal) = 0;
};
