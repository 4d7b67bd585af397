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

    // Moves the sequence on as if `count` draws were made, at the cost of a
    // few dozen steps whatever the count. They count as draws.
    static void skip(std::uint64_t count);

    // Where the last draw of 0 falls among the next `count` draws (0 being
    // the very next one), or -1 when none of them is 0. The sequence does not
    // move. Costs a few dozen steps, plus a table built on first use.
    static std::int64_t findLastZero(std::uint32_t count);

    // Makes `count` draws and tells where the last multiple of `divisor` (1 or
    // more)
    // fell among them (0 for the first), or -1 when none was. A divisor
    // beyond the largest draw leaves only 0, and then the draws are skipped
    // rather than made one by one.
    static std::int64_t drawForLastMultiple(std::uint32_t count, std::uint32_t divisor);

    // Draws made since the program started; seeding does not reset it. Lets
    // benchmarks tell the work the sequence itself asks for from the rest.
    static std::uint64_t getDrawCount();
    // The part of getDrawCount() that was jumped over without working out
    // each draw: those of skip(), and of drawForLastMultiple() with a divisor
    // beyond the largest draw. The other draws each cost a step of work.
    static std::uint64_t getJumpedCount();
    // Where the sequence stands, so that a kept run can go on from there:
    // setState(getState()) repeats every later draw.
    static std::uint32_t getState();
    static void setState(std::uint32_t state);

private:
    // Moves the state on by `steps` draws without counting them.
    static void advance(std::uint64_t steps);

    static std::uint32_t state;
    static std::uint64_t drawCount;
    static std::uint64_t jumpedCount;
};
