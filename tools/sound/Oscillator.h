#pragma once

#include "NoiseGenerator.h"

#include <cstdint>

namespace sound {

// One periodic waveform in [-1, 1], advanced a sample at a time at a
// frequency that may change from sample to sample (slides, vibrato).
class Oscillator {
public:
    enum class Shape {
        Sine,
        Square,
        Triangle,
        Saw,
        // A new random level every period: white at the sample rate, a coarse
        // rumble or crackle at low frequencies.
        Noise,
    };

    // `pulseWidth` is the share of each period a square spends high.
    explicit Oscillator(Shape shape, double pulseWidth = 0.5, std::uint32_t seed = 1);

    double next(double frequency);

private:
    double squareWave(double step) const;
    double sawWave(double step) const;

    Shape shape;
    double pulseWidth;
    double phase = 0.0;
    NoiseGenerator noise;
    double noiseLevel;
};

} // namespace sound
