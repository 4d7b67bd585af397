#pragma once

#include "core/RandomSource.h"

// The game's process-wide sequence (Random) as a source: seeding Random
// seeds every draw made through it.
class GameRandom : public RandomSource {
public:
    // The one the game uses wherever no other source is given.
    static GameRandom& get();

    GameRandom();
    virtual ~GameRandom();

    int next() override;
};
