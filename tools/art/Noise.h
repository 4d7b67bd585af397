#pragma once

#include <cstdint>

// Texture noise from a hash of the pixel position, so that the same source
// always draws the same pixels (no clock, no shared random generator).
namespace art::noise {

std::uint32_t hash(int x, int y, std::uint32_t seed);

// Uniform in [0, 1).
double unit(int x, int y, std::uint32_t seed);

// True for roughly `percent` out of every 100 positions.
bool chance(int x, int y, std::uint32_t seed, int percent);

// Smooth value noise in [0, 1) on a lattice of `cell` pixels that repeats
// every `period` pixels in both directions (period is a multiple of cell), so
// that tiles cut from it join without seams.
double tileable(int x, int y, int cell, int period, std::uint32_t seed);

} // namespace art::noise
