#pragma once

#include <vector>

namespace sound {

// Every sound of the game is mono at this rate: the high partials a higher rate
// would keep add little to small synthesised effects, and it halves the files.
constexpr int SampleRate = 22050;

// Samples as the generator computes them, before they are scaled to 16 bits.
using Signal = std::vector<double>;

// The whole number of samples closest to `seconds`.
int samplesFor(double seconds);

// Adds `source` times `gain` into `target` from `atSeconds` on, lengthening
// `target` where `source` goes past its end.
void addInto(Signal& target, const Signal& source, double atSeconds = 0.0, double gain = 1.0);

} // namespace sound
