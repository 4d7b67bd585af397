#pragma once

#include <string>

namespace sound {

// The frequency of a note of the equal-tempered scale with A4 at 440 Hz,
// named as musicians write it: a letter, then '#' or 'b', then the octave
// ("C4" is middle C, "F#2", "Bb5"). Throws std::invalid_argument otherwise.
double noteHz(const std::string& name);

} // namespace sound
