/*
 * Filters one sample per call, carrying two integrator states over, so samples must arrive in
 * order.
 */
#include "Filter.h"

#include "PortableMath.h"
#include "Signal.h"

#include <algorithm>
#include <cmath>

namespace sound {

double Filter::process(double input, double cutoff, double resonance) {
    // Kept under half the sample rate, where the tangent below would grow without bound.
    const double frequency = std::clamp(cutoff, 10.0, 0.45 * SampleRate);
    // tan(pi f / rate), the prewarped gain of the integrators.
    const double halfTurns = 0.5 * frequency / SampleRate;
    const double g = math::sineOfTurns(halfTurns) / math::cosineOfTurns(halfTurns);
    // Damping runs from 2 down to 0.04 at the 0.98 cap, short of the 0 that would ring endlessly.
    const double k = 2.0 - 2.0 * std::clamp(resonance, 0.0, 0.98);
    const double a1 = 1.0 / (1.0 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = input - lowState;
    const double v1 = a1 * bandState + a2 * v3;
    const double v2 = lowState + a2 * bandState + a3 * v3;
    bandState = 2.0 * v1 - bandState;
    lowState = 2.0 * v2 - lowState;
    switch (mode) {
    case Mode::LowPass:
        return v2;
    case Mode::HighPass:
        return input - k * v1 - v2;
    case Mode::BandPass:
        break;
    }
    return v1;
}

} // namespace sound
