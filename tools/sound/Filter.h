#pragma once

namespace sound {

// A resonant state-variable filter (the trapezoidal form, which stays stable
// while its cutoff moves from sample to sample, as in a sweep).
class Filter {
public:
    enum class Mode { LowPass, HighPass, BandPass };

    explicit Filter(Mode mode) : mode(mode) {}

    // `resonance` from 0 (none) towards 1 (ringing at the cutoff).
    double process(double input, double cutoff, double resonance);

private:
    Mode mode;
    // The two integrators' memories.
    double lowState = 0.0;
    double bandState = 0.0;
};

} // namespace sound
