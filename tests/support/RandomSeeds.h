#pragma once

#include "core/Random.h"

#include <cstdint>
#include <stdexcept>

// A seed of the game's random sequence whose first draw is the given value
// (0..32767), found by trying seeds in order.
inline std::uint32_t seedWithFirstDraw(int value) {
    for (std::uint32_t seed = 0; seed < (1u << 24); ++seed) {
        Random::seed(seed);
        if (Random::next() == value) {
            return seed;
        }
    }
    throw std::runtime_error("no seed gives that first draw");
}
