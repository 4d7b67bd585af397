#include "Effects.h"

#include "Instruments.h"
#include "NoiseGenerator.h"
#include "Voice.h"

// The voices of the deeper levels' enemies: a cry when one of them acts and a
// sound of its own when it falls. Each kind keeps to a register of its own,
// so that a player hears who is on turn: the spider high and dry, the
// sporeling soft and wet in the middle, the warden deep and stony.
namespace sound::effects {

namespace {

using Shape = Oscillator::Shape;
using Mode = Filter::Mode;
using namespace instruments;

// Uniform in [from, to) from the generator.
double between(NoiseGenerator& random, double from, double to) {
    return from + (to - from) * 0.5 * (random.next() + 1.0);
}

// A hard, dry tick: a leg tapping stone, a mandible closing.
Signal click(std::uint32_t seed) {
    return noiseBurst(3000.0, 9000.0, 0.008, seed);
}

// Coarse noise with a new level `hz` times a second, low-passed: a grinding
// rumble rather than a hiss.
Voice rumble(double hz, double cutoff, std::uint32_t seed) {
    return Voice(Shape::Noise).pitch(hz).seed(seed).filter(Mode::LowPass, cutoff, cutoff);
}

// A small wet pop: a sine blip jumping up in pitch.
Signal bubble(double hz) {
    return Voice(Shape::Sine)
        .pitch(hz)
        .slideTo(hz * 1.8, 0.03)
        .envelope(Envelope{0.002, 0.04, 0.0, 0.01})
        .hold(0.04)
        .render();
}

} // namespace

// A rattle of mandibles over a rising hiss.
Mix spiderCry() {
    Mix mix = Mix::effect(0.5);
    mix.add(Voice(Shape::Noise)
                .pitch(SampleRate)
                .seed(201)
                .envelope(Envelope{0.1, 0.2, 0.3, 0.15})
                .hold(0.25)
                .filter(Mode::BandPass, 2500.0, 6000.0, 0.25, 0.4)
                .render(),
            0.0, 0.6);
    // The rattle stops before the hiss dies away.
    NoiseGenerator random(202);
    for (int i = 0; i < 9; ++i) {
        mix.add(click(random.nextBits()), 0.02 + 0.022 * i + between(random, 0.0, 0.01),
                between(random, 0.5, 1.0));
    }
    return mix;
}

// A thin squeal falling away, and the legs clattering as it curls up.
Mix spiderFalls() {
    Mix mix = Mix::effect(0.8);
    mix.add(Voice(Shape::Saw)
                .pitch(1900.0)
                .slideTo(380.0, 0.45)
                .vibrato(28.0, 1.2)
                .envelope(Envelope{0.005, 0.45, 0.0, 0.05})
                .hold(0.45)
                .filter(Mode::BandPass, 2200.0, 700.0, 0.45, 0.5)
                .render(),
            0.0, 0.7);
    NoiseGenerator random(211);
    for (int i = 0; i < 6; ++i) {
        mix.add(click(random.nextBits()), 0.2 + between(random, 0.0, 0.2),
                between(random, 0.3, 0.8));
    }
    // It comes to rest last.
    mix.add(thump(220.0, 110.0, 0.25), 0.42, 0.5);
    return mix;
}

// A soft puff of spores and a bubbling, wavering murmur.
Mix sporelingCry() {
    Mix mix = Mix::effect(0.7);
    mix.add(Voice(Shape::Noise)
                .pitch(SampleRate)
                .seed(221)
                .envelope(Envelope{0.06, 0.3, 0.0, 0.1})
                .hold(0.3)
                .filter(Mode::LowPass, 600.0, 1800.0, 0.2)
                .render(),
            0.0, 0.8);
    mix.add(Voice(Shape::Triangle)
                .pitch(180.0)
                .slideTo(240.0, 0.3)
                .vibrato(9.0, 1.5)
                .tremolo(12.0, 0.5)
                .envelope(Envelope{0.05, 0.3, 0.2, 0.15})
                .hold(0.35)
                .render(),
            0.03, 0.6);
    const double pops[] = {520.0, 700.0, 610.0};
    for (int i = 0; i < 3; ++i) {
        mix.add(bubble(pops[i]), 0.12 + 0.09 * i, 0.35);
    }
    return mix;
}

// A wet collapse: the stem folding with a squelch, the last bubbles bursting.
Mix sporelingFalls() {
    Mix mix = Mix::effect(1.0);
    mix.add(thump(140.0, 55.0, 0.35), 0.0, 0.8);
    mix.add(Voice(Shape::Noise)
                .pitch(SampleRate)
                .seed(231)
                .envelope(Envelope{0.01, 0.45, 0.0, 0.1})
                .hold(0.45)
                .filter(Mode::LowPass, 2400.0, 250.0, 0.45, 0.3)
                .render(),
            0.0, 0.7);
    NoiseGenerator random(232);
    for (int i = 0; i < 5; ++i) {
        mix.add(bubble(between(random, 350.0, 800.0)), 0.25 + 0.1 * i + between(random, 0.0, 0.04),
                0.3);
    }
    return mix;
}

// Stone grinding on stone under a deep, swelling growl.
Mix wardenCry() {
    Mix mix = Mix::effect(1.3);
    mix.add(rumble(240.0, 380.0, 241)
                .tremolo(7.0, 0.5)
                .envelope(Envelope{0.25, 0.6, 0.0, 0.2})
                .hold(0.7)
                .render(),
            0.0, 1.2);
    mix.add(Voice(Shape::Saw)
                .pitch(52.0)
                .slideTo(41.0, 0.8)
                .vibrato(5.0, 0.6)
                .envelope(Envelope{0.2, 0.6, 0.0, 0.2})
                .hold(0.75)
                .filter(Mode::LowPass, 200.0, 700.0, 0.4, 0.4)
                .render(),
            0.0, 0.9);
    NoiseGenerator random(242);
    for (int i = 0; i < 4; ++i) {
        mix.add(noiseBurst(300.0, 1800.0, 0.05, random.nextBits()), 0.2 + between(random, 0.0, 0.5),
                0.35);
    }
    return mix;
}

// The warden breaks apart: a heavy fall, then its stones tumbling and settling.
Mix wardenFalls() {
    Mix mix = Mix::effect(1.45);
    mix.add(thump(90.0, 35.0, 0.6), 0.0, 1.0);
    mix.add(rumble(200.0, 320.0, 251).envelope(Envelope{0.02, 0.9, 0.0, 0.2}).hold(0.9).render(),
            0.0, 1.1);
    NoiseGenerator random(252);
    for (int i = 0; i < 10; ++i) {
        const double at = 0.1 + 0.07 * i + between(random, 0.0, 0.05);
        const double pitch = between(random, 0.7, 1.3);
        mix.add(thump(160.0 * pitch, 80.0 * pitch, 0.08), at, 0.5 - 0.03 * i);
        mix.add(noiseBurst(400.0, 2500.0, 0.04, random.nextBits()), at, 0.35 - 0.02 * i);
    }
    return mix;
}

} // namespace sound::effects
