#pragma once

#include <cstdint>

namespace sound {

// The generator's own source of noise: Marsaglia's xorshift32. It is written
// out here rather than taken from the standard library or the game, so that
// a seed gives the same noise, and the committed sounds the same bytes, on
// every platform and for as long as this file stays as it is.
class NoiseGenerator {
public:
    explicit NoiseGenerator(std::uint32_t seed);

    std::uint32_t nextBits();
    // Uniform in [-1, 1).
    double next();

private:
    std::uint32_t state;
};

} // namespace sound
