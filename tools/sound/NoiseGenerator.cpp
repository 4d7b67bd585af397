#include "NoiseGenerator.h"

namespace sound {

NoiseGenerator::NoiseGenerator(std::uint32_t seed)
    // xorshift never leaves zero, so zero becomes another fixed state.
    : state(seed != 0 ? seed : 0x6D2B79F5u) {}

std::uint32_t NoiseGenerator::nextBits() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

double NoiseGenerator::next() {
    return static_cast<double>(nextBits() >> 8) / 8388608.0 - 1.0;
}

} // namespace sound
