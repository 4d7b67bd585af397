#include "Oscillator.h"

#include "PortableMath.h"
#include "Signal.h"

#include <algorithm>
#include <cmath>

namespace sound {

namespace {

// The polynomial band-limited step: rounds the jump of a square or saw over
// the samples next to it, so that high notes do not alias into whistles.
double blep(double phase, double step) {
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double wrapped(double phase) {
    return phase - std::floor(phase);
}

} // namespace

Oscillator::Oscillator(Shape shape, double pulseWidth, std::uint32_t seed)
    : shape(shape), pulseWidth(std::clamp(pulseWidth, 0.05, 0.95)), noise(seed),
      noiseLevel(noise.next()) {}

double Oscillator::squareWave(double step) const {
    const double naive = phase < pulseWidth ? 1.0 : -1.0;
    // A narrow pulse spends longer low than high: centre it on zero, or
    // every note would push the speaker off its rest by its envelope.
    const double mean = 2.0 * pulseWidth - 1.0;
    return naive - mean + blep(phase, step) - blep(wrapped(phase + 1.0 - pulseWidth), step);
}

double Oscillator::sawWave(double step) const {
    return 2.0 * phase - 1.0 - blep(phase, step);
}

double Oscillator::next(double frequency) {
    const double step = std::clamp(frequency / SampleRate, 1e-9, 0.5);
    double value = 0.0;
    switch (shape) {
    case Shape::Sine:
        value = math::sineOfTurns(phase);
        break;
    case Shape::Square:
        value = squareWave(step);
        break;
    case Shape::Triangle:
        // A quarter period ahead, so that it starts at zero like the sine.
        value = 1.0 - 4.0 * std::abs(wrapped(phase + 0.25) - 0.5);
        break;
    case Shape::Saw:
        value = sawWave(step);
        break;
    case Shape::Noise:
        value = noiseLevel;
        break;
    }
    phase += shape == Shape::Noise ? std::min(frequency / SampleRate, 1.0) : step;
    if (phase >= 1.0) {
        phase -= std::floor(phase);
        noiseLevel = noise.next();
    }
    return value;
}

} // namespace sound
