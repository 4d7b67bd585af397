/*
 * Builds each instrument as a chain of Voice settings rendered to samples, with further layers
 * mixed in by addInto(). Sounds that are struck go through struck(), which derives the hold from
 * the length of the fall, while sustained ones are held for the caller's duration and then
 * released. The drums reuse the same pieces: a dropping tone for the body and filtered noise for
 * the attack or rattle.
 */
#include "Instruments.h"

#include "Voice.h"

namespace sound::instruments {

namespace {

using Shape = Oscillator::Shape;
using Mode = Filter::Mode;

// Falls from 1 to silence in `seconds` from a near-instant attack.
Envelope strike(double seconds) {
    return Envelope{0.002, seconds, 0.0, 0.01};
}

// A note that is only struck: held as long as its fall lasts.
Signal struck(Voice voice, double seconds) {
    // The hold covers the 0.002 s attack plus the whole fall, so the level has reached 0 when the
    // note is let go; a shorter hold would cut the fall off into the release.
    return voice.envelope(strike(seconds)).hold(0.002 + seconds).render();
}

} // namespace

Signal pluck(double hz, double seconds) {
    const Envelope ring{0.003, 0.9, 0.0, 0.15};
    // The fall takes 0.9 s whatever the note's length, so a short note is let go while still
    // sounding and a long one has died away before its hold ends.
    Signal note = Voice(Shape::Triangle)
                      .pitch(hz)
                      .envelope(ring)
                      .hold(seconds + 0.2)
                      .filter(Mode::LowPass, 3200.0, 900.0, 0.6)
                      .render();
    addInto(note,
            Voice(Shape::Square)
                .pitch(hz)
                .envelope(Envelope{0.003, 0.25, 0.0, 0.05})
                .hold(0.25)
                .filter(Mode::LowPass, 2400.0, 600.0, 0.25)
                .render(),
            0.0, 0.12);
    return note;
}

Signal pad(double hz, double seconds) {
    const Envelope swell{0.5, 0.5, 0.8, 0.9};
    Signal note;
    // The two factors are reciprocal, so the saws sit equally far above and below the note: 440 Hz
    // gives about 441.3 and 438.7, which beat some 2.6 times a second. Each is mixed at half gain.
    for (const double detune : {1.003, 1.0 / 1.003}) {
        addInto(note,
                Voice(Shape::Saw)
                    .pitch(hz * detune)
                    .envelope(swell)
                    .hold(seconds)
                    .filter(Mode::LowPass, 900.0, 900.0, 0.0, 0.1)
                    .render(),
                0.0, 0.5);
    }
    return note;
}

Signal bell(double hz, double ring) {
    struct Partial {
        double ratio;
        double gain;
        double ringShare;
    };
    // The ring shares shorten the upper partials: with a ring of 0.45 s the 5.4 partial falls away
    // in about 0.11 s.
    const Partial partials[] = {
        {1.0, 1.0, 1.0}, {2.0, 0.35, 0.6}, {2.76, 0.25, 0.45}, {5.4, 0.12, 0.25}};
    Signal note;
    for (const Partial& partial : partials) {
        addInto(note,
                struck(Voice(Shape::Sine).pitch(hz * partial.ratio), ring * partial.ringShare), 0.0,
                partial.gain);
    }
    return note;
}

Signal bass(double hz, double seconds) {
    return Voice(Shape::Triangle)
        .pitch(hz)
        .envelope(Envelope{0.005, 0.3, 0.6, 0.08})
        .hold(seconds)
        .filter(Mode::LowPass, 1200.0, 1200.0)
        .render();
}

Signal flute(double hz, double seconds) {
    const Envelope breath{0.08, 0.2, 0.8, 0.25};
    Signal note =
        Voice(Shape::Sine).pitch(hz).vibrato(5.0, 0.12).envelope(breath).hold(seconds).render();
    addInto(note,
            Voice(Shape::Triangle)
                .pitch(hz)
                .vibrato(5.0, 0.12)
                .noise(0.15)
                .seed(7)
                .envelope(breath)
                .hold(seconds)
                .filter(Mode::LowPass, 2000.0, 2000.0)
                .render(),
            0.0, 0.3);
    return note;
}

Signal lead(double hz, double seconds) {
    return Voice(Shape::Square)
        .pulseWidth(0.25)
        .pitch(hz)
        .vibrato(5.5, 0.1)
        .envelope(Envelope{0.01, 0.15, 0.7, 0.08})
        .hold(seconds)
        .filter(Mode::LowPass, 3200.0, 3200.0, 0.0, 0.1)
        .render();
}

Signal brass(double hz, double seconds) {
    // The cutoff rises over 0.08 s but the attack takes 0.02 s, so the note is loud before it is
    // fully bright.
    return Voice(Shape::Saw)
        .pitch(hz)
        .envelope(Envelope{0.02, 0.2, 0.75, 0.15})
        .hold(seconds)
        .filter(Mode::LowPass, 500.0, 2600.0, 0.08, 0.15)
        .render();
}

Signal thump(double fromHz, double toHz, double seconds) {
    // The pitch drops during the first 0.4 of the fall: for the kick's 0.3 s that is 0.12 s.
    return struck(Voice(Shape::Sine).pitch(fromHz).slideTo(toHz, 0.4 * seconds), seconds);
}

Signal noiseBurst(double lowCut, double highCut, double seconds, std::uint32_t seed) {
    Signal burst = struck(
        Voice(Shape::Noise).pitch(SampleRate).seed(seed).filter(Mode::LowPass, highCut, highCut),
        seconds);
    // The voice has already removed what lies above highCut; this second pass removes what lies
    // below lowCut, leaving the band between them.
    Filter highPass(Mode::HighPass);
    for (double& sample : burst) {
        sample = highPass.process(sample, lowCut, 0.0);
    }
    return burst;
}

Signal kick() {
    Signal drum = thump(150.0, 45.0, 0.3);
    addInto(drum, noiseBurst(200.0, 3000.0, 0.012, 3), 0.0, 0.3);
    return drum;
}

Signal snare(std::uint32_t seed) {
    Signal drum = struck(Voice(Shape::Triangle).pitch(200.0).slideTo(160.0, 0.05), 0.08);
    // The body is halved here because addInto()'s gain applies to the noise being added.
    for (double& sample : drum) {
        sample *= 0.5;
    }
    addInto(drum, noiseBurst(1200.0, 9000.0, 0.16, seed), 0.0, 0.7);
    return drum;
}

Signal hat(std::uint32_t seed) {
    return noiseBurst(7000.0, 10000.0, 0.04, seed);
}

} // namespace sound::instruments
