/*
 * Converts times to sample counts and sums one signal into another at such an offset.
 */
#include "Signal.h"

#include <cmath>
#include <stdexcept>

namespace sound {

int samplesFor(double seconds) {
    const double count = std::round(seconds * SampleRate);
    // Written as a negated range so that a NaN fails too; the upper limit, 79380000 samples, keeps
    // the cast within int.
    if (!(count >= 0.0 && count <= 3600.0 * SampleRate)) {
        throw std::invalid_argument("a sound length must be between 0 and an hour");
    }
    return static_cast<int>(count);
}

void addInto(Signal& target, const Signal& source, double atSeconds, double gain) {
    const std::size_t start = static_cast<std::size_t>(samplesFor(atSeconds));
    if (target.size() < start + source.size()) {
        target.resize(start + source.size(), 0.0);
    }
    for (std::size_t i = 0; i < source.size(); ++i) {
        target[start + i] += source[i] * gain;
    }
}

} // namespace sound
