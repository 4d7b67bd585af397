#include "Effects.h"

#include "Instruments.h"
#include "NoiseGenerator.h"
#include "Notes.h"
#include "Voice.h"

namespace sound::effects {

namespace {

using Shape = Oscillator::Shape;
using Mode = Filter::Mode;
using namespace instruments;

// The lid on its old hinge: a low saw wavering fast, through a narrow band.
Signal creak() {
    return Voice(Shape::Saw)
        .pitch(110.0)
        .slideTo(150.0, 0.25)
        .vibrato(18.0, 0.8)
        .envelope(Envelope{0.03, 0.2, 0.4, 0.08})
        .hold(0.22)
        .filter(Mode::BandPass, 900.0, 900.0, 0.0, 0.6)
        .render();
}

// Uniform in [from, to) from the generator.
double between(NoiseGenerator& random, double from, double to) {
    return from + (to - from) * 0.5 * (random.next() + 1.0);
}

// A drop of water: a sine blip jumping up in pitch, as a bubble bursting.
Signal droplet(double hz) {
    return Voice(Shape::Sine)
        .pitch(hz)
        .slideTo(hz * 1.6, 0.025)
        .envelope(Envelope{0.002, 0.035, 0.0, 0.01})
        .hold(0.035)
        .render();
}

// Paper brushing paper: a band of noise whose brightness moves from `fromHz`
// to `toHz`, swelling over `attack` seconds and gone after `seconds`.
Signal rustle(double fromHz, double toHz, double attack, double seconds, std::uint32_t seed) {
    return Voice(Shape::Noise)
        .pitch(SampleRate)
        .seed(seed)
        .tremolo(23.0, 0.5)
        .envelope(Envelope{attack, seconds - attack, 0.0, 0.03})
        .hold(seconds)
        .filter(Mode::BandPass, fromHz, toHz, seconds, 0.3)
        .render();
}

// The crinkles of a sheet being handled: tiny bright ticks at random between
// `from` and `to` seconds.
void crinkles(Mix& mix, int count, double from, double to, std::uint32_t seed, double gain) {
    NoiseGenerator random(seed);
    for (int i = 0; i < count; ++i) {
        const double at = between(random, from, to);
        const double loudness = between(random, 0.4, 1.0);
        mix.add(noiseBurst(2500.0, 8000.0, between(random, 0.004, 0.012), random.nextBits()), at,
                gain * loudness);
    }
}

Signal footstep(double pitch, std::uint32_t seed) {
    Signal step = thump(120.0 * pitch, 60.0 * pitch, 0.09);
    addInto(step, noiseBurst(80.0, 600.0 * pitch, 0.07, seed), 0.0, 0.7);
    return step;
}

} // namespace

// A creak, the lid falling open, then a rising sparkle for what lies inside.
Mix chestOpen() {
    Mix mix = Mix::effect(1.4);
    mix.add(creak(), 0.0, 0.8);
    mix.add(thump(180.0, 70.0, 0.12), 0.25, 0.6);
    mix.add(noiseBurst(60.0, 800.0, 0.06, 11), 0.25, 0.4);
    const char* sparkle[] = {"C6", "E6", "G6", "C7"};
    for (int i = 0; i < 4; ++i) {
        mix.add(bell(noteHz(sparkle[i]), 0.55), 0.32 + 0.07 * i, 0.2);
    }
    mix.echo(0.11, 0.3, 2);
    return mix;
}

// Four steps going away and down, in a cave that answers.
Mix stairs() {
    Mix mix = Mix::effect(0.9);
    for (int i = 0; i < 4; ++i) {
        mix.add(footstep(1.0 - 0.06 * i, 20u + static_cast<std::uint32_t>(i)), 0.17 * i,
                1.0 - 0.15 * i);
    }
    mix.echo(0.09, 0.25, 2);
    return mix;
}

// Two bat squeaks over a low, uneasy tritone: something has seen the party.
// It may be heard often, so it stays short.
Mix enemyAppears() {
    Mix mix = Mix::effect(0.6);
    const Envelope uneasy{0.01, 0.3, 0.3, 0.15};
    for (const char* note : {"E2", "Bb2"}) {
        mix.add(Voice(Shape::Saw)
                    .pitch(noteHz(note))
                    .envelope(uneasy)
                    .hold(0.35)
                    .filter(Mode::LowPass, 300.0, 1200.0, 0.15, 0.2)
                    .render(),
                0.0, note[0] == 'E' ? 0.6 : 0.4);
    }
    for (const double at : {0.0, 0.09}) {
        mix.add(Voice(Shape::Sine)
                    .pitch(2600.0)
                    .slideTo(3600.0, 0.04)
                    .envelope(Envelope{0.004, 0.04, 0.0, 0.01})
                    .hold(0.045)
                    .render(),
                at, 0.35);
    }
    return mix;
}

// A rush of air that rises into a blow and a minor chord on brass.
Mix battleStart() {
    Mix mix = Mix::effect(1.4);
    mix.add(Voice(Shape::Noise)
                .pitch(SampleRate)
                .seed(5)
                .envelope(Envelope{0.35, 0.1, 0.0, 0.05})
                .hold(0.45)
                .filter(Mode::BandPass, 300.0, 4000.0, 0.45, 0.5)
                .render(),
            0.0, 1.2);
    const double impact = 0.45;
    mix.add(kick(), impact);
    for (const char* note : {"D3", "F3", "A3", "D4"}) {
        mix.add(brass(noteHz(note), 0.45), impact, 0.22);
    }
    mix.echo(0.12, 0.25, 2);
    return mix;
}

// The spring: soft bubbling under bell-like tones rising through a bright
// chord, the cave ringing a little after them.
Mix spring() {
    Mix mix = Mix::effect(1.4);
    mix.add(Voice(Shape::Noise)
                .pitch(SampleRate)
                .seed(301)
                .envelope(Envelope{0.15, 0.6, 0.0, 0.1})
                .hold(0.7)
                .filter(Mode::BandPass, 500.0, 900.0, 0.7, 0.2)
                .render(),
            0.0, 0.25);
    NoiseGenerator random(302);
    for (int i = 0; i < 14; ++i) {
        mix.add(droplet(between(random, 500.0, 1100.0)),
                0.02 + 0.05 * i + between(random, 0.0, 0.03), between(random, 0.15, 0.3));
    }
    const char* chime[] = {"E5", "A5", "C#6", "E6", "A6"};
    for (int i = 0; i < 5; ++i) {
        mix.add(bell(noteHz(chime[i]), 0.5), 0.08 + 0.1 * i, 0.3);
    }
    mix.echo(0.13, 0.25, 2);
    return mix;
}

// A sheet unfolding: a rustle that opens and brightens, crinkles, and the
// paper settling flat.
Mix mapOpen() {
    Mix mix = Mix::effect(0.4);
    mix.add(rustle(900.0, 3200.0, 0.08, 0.24, 311), 0.0, 0.9);
    crinkles(mix, 7, 0.01, 0.2, 312, 0.35);
    mix.add(thump(220.0, 140.0, 0.05), 0.22, 0.25);
    mix.add(noiseBurst(300.0, 1500.0, 0.04, 313), 0.22, 0.3);
    return mix;
}

// The same sheet folded away: crinkles first, then a rustle falling duller,
// and the soft tap of the folds meeting.
Mix mapClose() {
    Mix mix = Mix::effect(0.4);
    crinkles(mix, 6, 0.0, 0.12, 321, 0.35);
    mix.add(rustle(3000.0, 800.0, 0.04, 0.2, 322), 0.02, 0.9);
    mix.add(thump(180.0, 110.0, 0.04), 0.2, 0.3);
    mix.add(noiseBurst(200.0, 1200.0, 0.03, 323), 0.2, 0.3);
    return mix;
}

} // namespace sound::effects
