// The parts of the sound generator whose faults would not show as a failed
// build: wrong maths puts notes out of tune, a loop that does not wrap clicks,
// and a check that lets a cut-off or badly levelled sound through.
#include "Mix.h"
#include "Notes.h"
#include "PortableMath.h"
#include "Sequencer.h"
#include "Signal.h"
#include "SoundCatalogue.h"
#include "Voice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using sound::SoundKind;

// The inputs include negative and large turns as well as exact quarters and halves, where a
// reduction to one period can pick the wrong sign or branch.
TEST(SoundMath, AgreesWithTheCLibraryOverTheRangesSoundsUse) {
    for (const double turns :
         {-3.3, -0.75, -0.5, -0.25, 0.0, 0.1, 0.25, 0.4999, 0.5, 0.75, 1.0, 12345.678}) {
        const double radians = 2.0 * sound::math::Pi * turns;
        EXPECT_NEAR(sound::math::sineOfTurns(turns), std::sin(radians), 1e-10) << turns;
        EXPECT_NEAR(sound::math::cosineOfTurns(turns), std::cos(radians), 1e-10) << turns;
    }
    for (const double exponent : {-20.5, -1.0, -0.3, 0.0, 0.5, 1.0, 7.99, 30.0}) {
        // The ratio is compared, not the difference: the results run from below 1e-6 to about 1e9,
        // and no single absolute tolerance would suit both ends.
        EXPECT_NEAR(sound::math::exp2(exponent) / std::exp2(exponent), 1.0, 1e-12) << exponent;
    }
    for (const double value : {1e-6, 0.5, 0.7, 1.0, 1.5, 3.0, 440.0, 1e9}) {
        EXPECT_NEAR(sound::math::log2(value), std::log2(value), 1e-12) << value;
    }
    // The expected gain is 10^(-6/20), so decibels here are of amplitude and not of power.
    EXPECT_NEAR(sound::math::gainOfDecibels(-6.0), 0.501187, 1e-6);
}

// A semitone is a factor of 2^(1/12). C4 lies nine semitones below A4, which gives 440 * 2^(-9/12)
// = 261.6256. A#3 and Bb3 must agree, and Cb4 must come out as B3, 246.9417: the octave number
// belongs to the letter, before the flat is applied.
TEST(SoundNotes, AreEqualTemperedAroundA440) {
    const std::pair<const char*, double> notes[] = {
        {"A4", 440.0},     {"C4", 261.6256},  {"A#3", 233.0819}, {"Bb3", 233.0819}, {"E2", 82.4069},
        {"G#7", 3322.438}, {"Cb4", 246.9417}, {"C0", 16.35160},  {"B8", 7902.133}};
    for (const auto& [name, hz] : notes) {
        EXPECT_NEAR(sound::noteHz(name), hz, 1e-3) << name;
    }
    // Among these are an unknown letter, a missing octave, a lower-case letter, a trailing
    // character and octaves past the range. They must throw, so that a typing slip in a tune
    // cannot turn into some other pitch.
    for (const char* wrong : {"H4", "A", "A#", "Ab10", "c4", "A4x", "A9", "#4"}) {
        EXPECT_THROW(sound::noteHz(wrong), std::invalid_argument) << wrong;
    }
}

TEST(SoundSequencer, RefusesLinesItCannotPlay) {
    // A valid instrument that plays silence, so that the line itself is the only thing left to
    // object to. A dash needs a sounding note before it, which rules out one at the start or after
    // a rest; Q is no note, and x takes no octave.
    const sound::Instrument silence = [](double, double) { return sound::Signal(10, 0.0); };
    for (const char* line : {"- A4", "A4 . - .", "A4 Q", "A4 x4"}) {
        sound::Mix mix = sound::Mix::effect(1.0);
        EXPECT_THROW(sound::playLine(mix, line, 0.1, silence, 1.0), std::invalid_argument) << line;
    }
}

TEST(SoundSequencer, HoldsANoteForItsDashesAndRestsOnDots) {
    std::vector<std::pair<double, double>> played;
    // Notes down what the sequencer asks for instead of making a sound, so that pitches and
    // durations can be checked directly.
    const sound::Instrument recorder = [&played](double hz, double seconds) {
        played.emplace_back(hz, seconds);
        return sound::Signal(1, 0.0);
    };
    sound::Mix mix = sound::Mix::effect(1.0);
    // At 0.1 s a step, A4 with its two dashes lasts 0.3 s, the dot calls nothing, x is asked for
    // at 0 Hz for one step, and C5 with its dash lasts 0.2 s. That makes three calls.
    sound::playLine(mix, "A4 - - . x C5 -", 0.1, recorder, 1.0);
    // Must stop the test on a mismatch, because the lines below index three elements.
    ASSERT_EQ(played.size(), 3u);
    EXPECT_NEAR(played[0].first, 440.0, 1e-9);
    EXPECT_NEAR(played[0].second, 0.3, 1e-12);
    EXPECT_EQ(played[1].first, 0.0);
    EXPECT_NEAR(played[1].second, 0.1, 1e-12);
    EXPECT_NEAR(played[2].second, 0.2, 1e-12);
}

// A signal of 0.5 s added at 0.75 s ends at 1.25 s, a quarter of a second past the end of a
// one-second mix. In a loop that quarter must land on 0 to 0.25 s, so 0.2 s tells the two kinds of
// mix apart, while 0.9 s is covered and 0.3 s is silent in both.
TEST(SoundMix, ALoopCarriesWhatRingsPastItsEndRoundToItsStartAndAnEffectDropsIt) {
    const sound::Signal ringing(static_cast<std::size_t>(sound::samplesFor(0.5)), 1.0);
    sound::Mix loop = sound::Mix::loop(1.0);
    sound::Mix effect = sound::Mix::effect(1.0);
    for (sound::Mix* mix : {&loop, &effect}) {
        mix->add(ringing, 0.75);
        ASSERT_EQ(mix->samples().size(), static_cast<std::size_t>(sound::SampleRate));
        EXPECT_EQ(mix->samples()[static_cast<std::size_t>(sound::samplesFor(0.9))], 1.0);
        EXPECT_EQ(mix->samples()[static_cast<std::size_t>(sound::samplesFor(0.3))], 0.0);
    }
    EXPECT_EQ(loop.samples()[0], 1.0);
    EXPECT_EQ(loop.samples()[static_cast<std::size_t>(sound::samplesFor(0.2))], 1.0);
    EXPECT_EQ(effect.samples()[0], 0.0);
    EXPECT_EQ(effect.samples()[static_cast<std::size_t>(sound::samplesFor(0.2))], 0.0);
}

// A sine of `hz` lasting `seconds`, either dying away (struck) or at full
// strength to its very end.
sound::Signal sine(double hz, double seconds, bool dies) {
    // The dying form scales its second value with the length, 0.4 for a sine of 0.5 s, so that the
    // fall fits inside the note. The last value is 0 in both forms, which leaves the end of the
    // full-strength one abrupt.
    const sound::Envelope envelope{0.005, dies ? seconds * 0.8 : 0.0, dies ? 0.0 : 1.0, 0.0};
    return sound::Voice(sound::Oscillator::Shape::Sine)
        .pitch(hz)
        .envelope(envelope)
        .hold(seconds)
        .render();
}

// The level passed on is the one the checks expect of an effect, so a case that needs a wrong
// level or a bad first sample has to alter the finished samples.
std::vector<std::int16_t> finishedEffect(double seconds, bool dies) {
    sound::Mix mix = sound::Mix::effect(seconds);
    mix.add(sine(440.0, seconds, dies), 0.0);
    return mix.toPcm(sound::peakDecibelsOf(SoundKind::Effect));
}

// Whether the seam joins depends on hz * 8 being whole: 0.5 Hz makes 4 periods and joins, while
// 0.3 Hz makes 2.4 and stops well away from zero.
std::vector<std::int16_t> finishedLoop(double hz) {
    sound::Mix mix = sound::Mix::loop(8.0);
    mix.add(sine(hz, 8.0, false), 0.0);
    return mix.toPcm(sound::peakDecibelsOf(SoundKind::MusicLoop));
}

struct CheckCase {
    const char* what;
    SoundKind kind;
    std::function<std::vector<std::int16_t>()> make;
    // A fragment to look for in the report, not the whole text of it.
    const char* problem; // empty: none expected
};

TEST(SoundChecks, CatchCutOffClickingBadlyLevelledAndMisSizedSounds) {
    const CheckCase cases[] = {
        {"an effect that dies away", SoundKind::Effect, [] { return finishedEffect(0.5, true); },
         ""},
        {"an effect cut off while sounding", SoundKind::Effect,
         [] { return finishedEffect(0.5, false); }, "cut off"},
        {"an effect of three seconds", SoundKind::Effect, [] { return finishedEffect(3.0, true); },
         "lasts"},
        {"an effect of 20 ms", SoundKind::Effect, [] { return finishedEffect(0.02, true); },
         "lasts"},
        {"an effect starting off zero", SoundKind::Effect,
         [] {
             std::vector<std::int16_t> samples = finishedEffect(0.5, true);
             // Only the first sample moves, so length and peak stay as they were.
             samples.front() = 400;
             return samples;
         },
         "start and end at zero"},
        {"an effect at half its level", SoundKind::Effect,
         [] {
             std::vector<std::int16_t> samples = finishedEffect(0.5, true);
             for (std::int16_t& sample : samples) {
                 // Halving lowers the peak by about 6 dB, from -3 to about -9 dBFS.
                 sample = static_cast<std::int16_t>(sample / 2);
             }
             return samples;
         },
         "peaks at"},
        {"a loop of whole periods", SoundKind::MusicLoop, [] { return finishedLoop(0.5); }, ""},
        {"a loop that stops mid-period", SoundKind::MusicLoop, [] { return finishedLoop(0.3); },
         "jumps at its seam"},
        {"an effect level on a loop", SoundKind::MusicLoop,
         [] {
             std::vector<std::int16_t> samples = finishedLoop(0.5);
             for (std::int16_t& sample : samples) {
                 // A factor of 1.4 adds about 2.9 dB and lifts a loop from -6 to roughly the -3
                 // dBFS of an effect. The peak, near 16400, becomes about 23000 and still fits 16
                 // bits.
                 sample = static_cast<std::int16_t>(sample * 1.4);
             }
             return samples;
         },
         "peaks at"},
    };
    for (const CheckCase& check : cases) {
        const std::string problems = sound::problemsWith(check.make(), check.kind);
        if (std::string(check.problem).empty()) {
            // Compared whole, so that a good sound must raise no complaint of any sort; a bad one
            // may raise others besides the one looked for.
            EXPECT_EQ(problems, "") << check.what;
        } else {
            EXPECT_NE(problems.find(check.problem), std::string::npos)
                << check.what << ": " << problems;
        }
    }
}

} // namespace
