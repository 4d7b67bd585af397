#pragma once

#include "Envelope.h"
#include "Filter.h"
#include "Oscillator.h"
#include "Signal.h"

#include <cstdint>

namespace sound {

// One synthesised note: an oscillator (with white noise mixed in if asked),
// its pitch sliding and wavering, through a filter whose cutoff may sweep,
// shaped by an envelope. Set up with the chained setters, then rendered:
//
//   Voice(Oscillator::Shape::Square).pitch(880.0).hold(0.03).render()
class Voice {
public:
    explicit Voice(Oscillator::Shape shape);

    Voice& pulseWidth(double share);
    Voice& pitch(double hertz);
    // From the pitch to `hertz` in `seconds`, evenly in musical steps.
    Voice& slideTo(double hertz, double seconds);
    Voice& vibrato(double hertz, double semitones);
    // Loudness wavering by up to `depth` (0..1) `hertz` times a second.
    Voice& tremolo(double hertz, double depth);
    // The share (0..1) of white noise mixed into the oscillator.
    Voice& noise(double share);
    Voice& seed(std::uint32_t value);
    Voice& envelope(const Envelope& shape);
    // How long the note is held before its release.
    Voice& hold(double seconds);
    // A filter whose cutoff moves from `from` to `to` in `seconds` (0: the
    // whole note), evenly in musical steps.
    Voice& filter(Filter::Mode mode, double from, double to, double seconds = 0.0,
                  double resonance = 0.0);
    Voice& gain(double level);

    double length() const;
    Signal render() const;

private:
    double frequencyAt(double time) const;
    double cutoffAt(double time) const;

    Oscillator::Shape shape;
    double share = 0.5;
    double startHz = 440.0;
    double endHz = 440.0;
    double slideSeconds = 0.0;
    double vibratoHz = 0.0;
    double vibratoSemitones = 0.0;
    double tremoloHz = 0.0;
    double tremoloDepth = 0.0;
    double noiseShare = 0.0;
    std::uint32_t noiseSeed = 1;
    Envelope shapeOverTime;
    double heldSeconds = 0.1;
    bool filtered = false;
    Filter::Mode filterMode = Filter::Mode::LowPass;
    double cutoffFrom = 0.0;
    double cutoffTo = 0.0;
    double sweepSeconds = 0.0;
    double filterResonance = 0.0;
    double level = 1.0;
};

} // namespace sound
