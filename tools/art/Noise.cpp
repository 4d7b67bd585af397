/*
 * Turns an integer position and a seed into repeatable pseudo-random values, with no state kept
 * between calls. unit and chance each reduce one hash, while tileable eases between the unit
 * values at the four corners of a lattice cell.
 */
#include "Noise.h"

namespace art::noise {

namespace {

int wrap(int value, int period) {
    // The remainder keeps the sign of value: -1 % 32 is -1, which becomes 31.
    const int rest = value % period;
    return rest < 0 ? rest + period : rest;
}

double smooth(double t) {
    return t * t * (3.0 - 2.0 * t);
}

} // namespace

std::uint32_t hash(int x, int y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B9u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
    h ^= (h >> 13) ^ (static_cast<std::uint32_t>(y) * 0xC2B2AE35u);
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

double unit(int x, int y, std::uint32_t seed) {
    return static_cast<double>(hash(x, y, seed) >> 8) / 16777216.0;
}

bool chance(int x, int y, std::uint32_t seed, int percent) {
    return static_cast<int>(hash(x, y, seed) % 100u) < percent;
}

double tileable(int x, int y, int cell, int period, std::uint32_t seed) {
    const int points = period / cell;
    const int px = wrap(x, period);
    const int py = wrap(y, period);
    const int x0 = px / cell;
    const int y0 = py / cell;
    // The last lattice point joins the first: with period 32 and cell 8, x0 = 3 gives x1 = 0,
    // which closes the seam.
    const int x1 = (x0 + 1) % points;
    const int y1 = (y0 + 1) % points;
    const double fx = smooth(static_cast<double>(px % cell) / cell);
    const double fy = smooth(static_cast<double>(py % cell) / cell);
    const double top = unit(x0, y0, seed) * (1.0 - fx) + unit(x1, y0, seed) * fx;
    const double bottom = unit(x0, y1, seed) * (1.0 - fx) + unit(x1, y1, seed) * fx;
    return top * (1.0 - fy) + bottom * fy;
}

} // namespace art::noise
