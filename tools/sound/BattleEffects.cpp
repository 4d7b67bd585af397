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

// Uniform in [from, to) from the generator.
double between(NoiseGenerator& random, double from, double to) {
    return from + (to - from) * 0.5 * (random.next() + 1.0);
}

// `count` tiny bursts of noise scattered over [from, to) seconds, at random
// loudness: embers popping, grit, ice cracking.
void scatterCrackles(Mix& mix, int count, double from, double to, double lowCut, double highCut,
                     std::uint32_t seed, double gain) {
    NoiseGenerator random(seed);
    for (int i = 0; i < count; ++i) {
        const double at = between(random, from, to);
        const double loudness = between(random, 0.3, 1.0);
        mix.add(noiseBurst(lowCut, highCut, between(random, 0.004, 0.015), random.nextBits()), at,
                gain * loudness);
    }
}

// Coarse noise with a new level `hz` times a second, low-passed: a rumble
// or a roar rather than a hiss.
Voice roar(double hz, double cutoff, std::uint32_t seed) {
    return Voice(Shape::Noise).pitch(hz).seed(seed).filter(Mode::LowPass, cutoff, cutoff);
}

} // namespace

// A blunt blow: a dropping thud under a short smack.
Mix hitPhysical() {
    Mix mix = Mix::effect(0.35);
    mix.add(thump(160.0, 50.0, 0.2), 0.0);
    mix.add(Voice(Shape::Noise)
                .pitch(SampleRate)
                .seed(31)
                .envelope(Envelope{0.001, 0.08, 0.0, 0.02})
                .hold(0.08)
                .filter(Mode::LowPass, 2500.0, 500.0, 0.08)
                .render(),
            0.0, 0.6);
    mix.add(noiseBurst(2500.0, 6000.0, 0.02, 32), 0.0, 0.3);
    return mix;
}

// Fire: a falling whoosh of flame with embers crackling in it.
Mix hitElement1() {
    Mix mix = Mix::effect(0.75);
    mix.add(Voice(Shape::Noise)
                .pitch(SampleRate)
                .seed(41)
                .envelope(Envelope{0.01, 0.5, 0.0, 0.1})
                .hold(0.5)
                .filter(Mode::BandPass, 1200.0, 400.0, 0.5, 0.3)
                .render(),
            0.0, 0.9);
    mix.add(roar(300.0, 500.0, 42).envelope(Envelope{0.02, 0.5, 0.0, 0.1}).hold(0.5).render(), 0.0,
            0.6);
    scatterCrackles(mix, 14, 0.02, 0.5, 2000.0, 9000.0, 43, 0.5);
    return mix;
}

// Ice: a sharp crack, then high crystals ringing and shivering.
Mix hitElement2() {
    Mix mix = Mix::effect(0.85);
    mix.add(noiseBurst(2500.0, 10000.0, 0.05, 51), 0.0, 0.8);
    const char* crystals[] = {"E7", "B6", "G#7", "C#7", "F#7", "B7"};
    NoiseGenerator random(52);
    for (int i = 0; i < 6; ++i) {
        Signal ping = bell(noteHz(crystals[i]) * between(random, 0.995, 1.005), 0.45);
        mix.add(ping, 0.01 + 0.05 * i + between(random, 0.0, 0.02), 0.25);
    }
    scatterCrackles(mix, 6, 0.0, 0.12, 3000.0, 10000.0, 53, 0.4);
    return mix;
}

// Lightning: a crack, a buzzing spark falling in pitch, thunder behind.
Mix hitElement3() {
    Mix mix = Mix::effect(0.65);
    mix.add(noiseBurst(1500.0, 10000.0, 0.04, 61), 0.0, 0.8);
    mix.add(Voice(Shape::Square)
                .pulseWidth(0.3)
                .pitch(1800.0)
                .slideTo(120.0, 0.25)
                .vibrato(40.0, 3.0)
                .noise(0.5)
                .seed(62)
                .envelope(Envelope{0.001, 0.3, 0.0, 0.1})
                .hold(0.3)
                .filter(Mode::LowPass, 6000.0, 1500.0, 0.3)
                .render(),
            0.0, 0.5);
    mix.add(roar(400.0, 300.0, 63).envelope(Envelope{0.03, 0.45, 0.0, 0.1}).hold(0.45).render(),
            0.02, 0.7);
    return mix;
}

// Earth: the ground rolling under a low drop, with stones knocking.
Mix hitElement4() {
    Mix mix = Mix::effect(0.9);
    mix.add(thump(70.0, 40.0, 0.65), 0.0, 0.6);
    mix.add(roar(180.0, 400.0, 71)
                .tremolo(11.0, 0.6)
                .envelope(Envelope{0.01, 0.7, 0.0, 0.1})
                .hold(0.7)
                .render(),
            0.0, 1.4);
    scatterCrackles(mix, 5, 0.05, 0.4, 1000.0, 2200.0, 72, 0.8);
    return mix;
}

// A warm major chord swelling under a rising, wavering arpeggio.
Mix heal() {
    Mix mix = Mix::effect(1.3);
    const char* arpeggio[] = {"C5", "E5", "G5", "C6", "E6"};
    for (int i = 0; i < 5; ++i) {
        mix.add(Voice(Shape::Sine)
                    .pitch(noteHz(arpeggio[i]))
                    .vibrato(6.0, 0.15)
                    .envelope(Envelope{0.01, 0.5, 0.0, 0.05})
                    .hold(0.5)
                    .render(),
                0.07 * i, 0.35);
    }
    for (const char* note : {"C4", "G4", "E5"}) {
        mix.add(Voice(Shape::Triangle)
                    .pitch(noteHz(note))
                    .tremolo(6.0, 0.3)
                    .envelope(Envelope{0.25, 0.2, 0.7, 0.4})
                    .hold(0.45)
                    .render(),
                0.0, 0.25);
    }
    mix.echo(0.12, 0.3, 2);
    return mix;
}

// The ball of fire thrown: a whoosh opening upwards over a roar.
Mix fireball() {
    Mix mix = Mix::effect(1.0);
    mix.add(Voice(Shape::Noise)
                .pitch(SampleRate)
                .seed(81)
                .envelope(Envelope{0.15, 0.6, 0.0, 0.1})
                .hold(0.75)
                .filter(Mode::BandPass, 400.0, 2500.0, 0.5, 0.4)
                .render(),
            0.0, 0.8);
    mix.add(roar(600.0, 900.0, 82)
                .tremolo(9.0, 0.4)
                .envelope(Envelope{0.1, 0.7, 0.0, 0.1})
                .hold(0.8)
                .render(),
            0.0, 0.6);
    mix.add(Voice(Shape::Saw)
                .pitch(90.0)
                .slideTo(180.0, 0.6)
                .envelope(Envelope{0.1, 0.6, 0.0, 0.1})
                .hold(0.7)
                .filter(Mode::LowPass, 600.0, 600.0)
                .render(),
            0.0, 0.3);
    return mix;
}

// A voice sinking away, and the body meeting the ground.
Mix fighterFalls() {
    Mix mix = Mix::effect(0.95);
    mix.add(Voice(Shape::Saw)
                .pitch(440.0)
                .slideTo(90.0, 0.5)
                .vibrato(6.0, 0.3)
                .envelope(Envelope{0.01, 0.5, 0.2, 0.1})
                .hold(0.5)
                .filter(Mode::LowPass, 2000.0, 300.0, 0.5)
                .render(),
            0.0, 0.5);
    mix.add(thump(120.0, 45.0, 0.3), 0.55, 0.8);
    mix.add(noiseBurst(40.0, 400.0, 0.12, 91), 0.55, 0.5);
    return mix;
}

} // namespace sound::effects
