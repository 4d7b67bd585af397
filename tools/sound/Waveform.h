#pragma once

#include "SoundCatalogue.h"

#include <SFML/Graphics/Image.hpp>

#include <cstdint>
#include <vector>

namespace sound {

// A picture of a sound for review. Above, the whole sound: the range of its
// samples in each column, with lines at the peak it should reach and ticks
// every tenth of a second (every second for a loop). Below, its ends
// magnified sample by sample: the first and last 20 ms of an effect, which
// must start and end at zero, or the seam of a loop, its last 20 ms followed
// by its first, which must join without a step.
sf::Image drawWaveform(const std::vector<std::int16_t>& samples, SoundKind kind);

} // namespace sound
