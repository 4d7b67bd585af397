#include "core/Random.h"

std::uint32_t Random::state = 1;
std::uint64_t Random::drawCount = 0;

void Random::seed(std::uint32_t seed) {
    state = seed;
}

int Random::next() {
    ++drawCount;
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state / 65536u) % 32768u);
}

float Random::fraction() {
    return static_cast<float>(next()) / static_cast<float>(max);
}

std::uint64_t Random::getDrawCount() {
    return drawCount;
}
