#pragma once

// Where a part of the game takes its random draws from, each from 0 to
// Random::max. The game draws from its one process-wide sequence
// (GameRandom); a test can hand a part a source of its own choosing.
class RandomSource {
public:
    virtual ~RandomSource();
    virtual int next() = 0;
};
