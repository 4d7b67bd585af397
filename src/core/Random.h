#pragma once

#include <cstdint>

// The game's one process-wide random sequence. Every random choice of the game
// draws from it, so that re-seeding with the same value repeats every later
// draw: a dungeon level re-seeds it with its seed and so fixes its layout.
// Results run from 0 to 32767 on every platform (the classic portable C
// library generator), which the level layouts depend on.
class Random {
public:
    static constexpr int max = 32767;

    static void seed(std::uint32_t seed);

    // The next draw, from 0 to 32767.
    static int next();

    // next() / 32767 in single precision, from 0 to 1 inclusive.
    static float fraction();

    // Draws made since the program started; seeding does not reset it. Lets
    // benchmarks tell the work the sequence itself asks for from the rest.
    static std::uint64_t getDrawCount();

private:
    static std::uint32_t state;
    static std::uint64_t drawCount;
};
