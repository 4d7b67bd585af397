/*
 * Renders one note sample by sample from settings gathered beforehand. The setters only store
 * values and return the voice, so their order is free, except that pitch must come before slideTo.
 * For each sample, render takes the oscillator at the current frequency, mixes in noise, filters
 * the result and then applies envelope, tremolo and gain. Oscillator, noise and filter are built
 * anew in each render, so none of their state passes from one call to the next.
 */
#include "Voice.h"

#include "NoiseGenerator.h"
#include "PortableMath.h"

#include <algorithm>
#include <cmath>

namespace sound {

namespace {

// From `from` to `to` along a geometric path, `progress` of the way (0..1).
double glide(double from, double to, double progress) {
    // Equal times give equal ratios: halfway from 220 to 880 is 440, not 550. The clamp holds the
    // end value once the time is up. `from` must not be zero.
    return from * math::power(to / from, std::clamp(progress, 0.0, 1.0));
}

} // namespace

Voice::Voice(Oscillator::Shape shape) : shape(shape) {}

Voice& Voice::pulseWidth(double value) {
    share = value;
    return *this;
}

Voice& Voice::pitch(double hertz) {
    startHz = hertz;
    // Sets both ends, so a pitch given after slideTo cancels the slide.
    endHz = hertz;
    return *this;
}

Voice& Voice::slideTo(double hertz, double seconds) {
    endHz = hertz;
    slideSeconds = seconds;
    return *this;
}

Voice& Voice::vibrato(double hertz, double semitones) {
    vibratoHz = hertz;
    vibratoSemitones = semitones;
    return *this;
}

Voice& Voice::tremolo(double hertz, double depth) {
    tremoloHz = hertz;
    tremoloDepth = depth;
    return *this;
}

Voice& Voice::noise(double value) {
    noiseShare = value;
    return *this;
}

Voice& Voice::seed(std::uint32_t value) {
    noiseSeed = value;
    return *this;
}

Voice& Voice::envelope(const Envelope& value) {
    shapeOverTime = value;
    return *this;
}

Voice& Voice::hold(double seconds) {
    heldSeconds = seconds;
    return *this;
}

Voice& Voice::filter(Filter::Mode mode, double from, double to, double seconds, double resonance) {
    filtered = true;
    filterMode = mode;
    cutoffFrom = from;
    cutoffTo = to;
    sweepSeconds = seconds;
    filterResonance = resonance;
    return *this;
}

Voice& Voice::gain(double value) {
    level = value;
    return *this;
}

double Voice::length() const {
    return heldSeconds + shapeOverTime.release;
}

double Voice::frequencyAt(double time) const {
    // Without a slide time the end pitch holds from the start, which also avoids dividing by zero.
    const double slid = slideSeconds > 0.0 ? glide(startHz, endHz, time / slideSeconds) : endHz;
    if (vibratoSemitones == 0.0) {
        return slid;
    }
    const double wobble = vibratoSemitones * math::sineOfTurns(vibratoHz * time);
    // Twelve semitones make an octave, so a wobble of 12 doubles the frequency and -12 halves it.
    return slid * math::exp2(wobble / 12.0);
}

double Voice::cutoffAt(double time) const {
    const double sweep = sweepSeconds > 0.0 ? sweepSeconds : length();
    return glide(cutoffFrom, cutoffTo, time / sweep);
}

Signal Voice::render() const {
    Signal samples(static_cast<std::size_t>(samplesFor(length())));
    Oscillator oscillator(shape, share, noiseSeed);
    // The oscillator receives the same seed, so the bits are flipped to start this generator from
    // a different one.
    NoiseGenerator whiteNoise(noiseSeed ^ 0xA5A5A5A5u);
    Filter voiceFilter(filterMode);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / SampleRate;
        double value = oscillator.next(frequencyAt(time));
        if (noiseShare > 0.0) {
            value = value * (1.0 - noiseShare) + whiteNoise.next() * noiseShare;
        }
        if (filtered) {
            value = voiceFilter.process(value, cutoffAt(time), filterResonance);
        }
        // Starts at 1 and only dips: with a depth of 0.4 it falls to 0.6 half a cycle later.
        const double waver =
            1.0 - tremoloDepth * (0.5 - 0.5 * math::cosineOfTurns(tremoloHz * time));
        samples[i] = value * shapeOverTime.level(time, heldSeconds) * waver * level;
    }
    return samples;
}

} // namespace sound
