#include "Music.h"

#include "Instruments.h"
#include "Notes.h"
#include "Sequencer.h"
#include "Voice.h"

#include <string>
#include <vector>

namespace sound::music {

namespace {

using namespace instruments;
using Mode = Filter::Mode;

// Tempos where a sixteenth note is a whole number of samples (0.2 s and
// 0.1 s at 22050 Hz), so that every note starts on an exact sample.
constexpr double CaveStep = 0.2;
constexpr double BattleStep = 0.1;
constexpr int StepsPerBar = 16;
constexpr int CaveBars = 4;
constexpr int BattleBars = 8;

// A line written bar by bar.
std::string joined(const std::vector<std::string>& bars) {
    std::string line;
    for (const std::string& bar : bars) {
        line += bar + " ";
    }
    return line;
}

std::string repeated(const std::string& pattern, int times) {
    std::string line;
    for (int i = 0; i < times; ++i) {
        line += pattern + " ";
    }
    return line;
}

// A short square note that does not ring into the next: a running arpeggio.
Signal staccato(double hz, double seconds) {
    return Voice(Oscillator::Shape::Square)
        .pitch(hz)
        .envelope(Envelope{0.002, 0.12, 0.0, 0.02})
        .hold(seconds)
        .filter(Mode::LowPass, 2500.0, 2500.0)
        .render();
}

// A picked saw whose filter snaps shut: a bass that drives.
Signal pickedBass(double hz, double seconds) {
    return Voice(Oscillator::Shape::Saw)
        .pitch(hz)
        .envelope(Envelope{0.004, 0.12, 0.5, 0.05})
        .hold(seconds)
        .filter(Mode::LowPass, 900.0, 300.0, 0.12, 0.2)
        .render();
}

Signal drip(double, double) {
    return Voice(Oscillator::Shape::Sine)
        .pitch(1400.0)
        .slideTo(2240.0, 0.03)
        .envelope(Envelope{0.002, 0.05, 0.0, 0.01})
        .hold(0.05)
        .render();
}

// Mixes a part in with echoes of its own, so that they fall on it alone.
void addEchoed(Mix& mix, Mix part, double delay, double feedback, int repeats) {
    part.echo(delay, feedback, repeats);
    mix.add(part.samples(), 0.0);
}

double caveLength() {
    return CaveBars * StepsPerBar * CaveStep;
}

// Am | F | Dm | E, with A held on top through the first three chords; each
// chord swells in as the one before fades.
void cavePads(Mix& mix) {
    const std::vector<std::vector<const char*>> chords = {
        {"A3", "C4", "E4"}, {"A3", "C4", "F4"}, {"A3", "D4", "F4"}, {"G#3", "B3", "E4"}};
    const double bar = StepsPerBar * CaveStep;
    for (int i = 0; i < CaveBars; ++i) {
        for (const char* note : chords[static_cast<std::size_t>(i)]) {
            mix.add(pad(noteHz(note), bar - 0.3), i * bar, 0.12);
        }
    }
}

// Plucked up and down the chords, and answered by the cave a dotted eighth
// later.
void caveArpeggio(Mix& mix) {
    Mix arpeggio = Mix::loop(caveLength());
    playLine(arpeggio,
             joined({"A4 - E5 - C5 - E5 - A5 - E5 - C5 - E5 -",
                     "A4 - F5 - C5 - F5 - A5 - F5 - C5 - F5 -",
                     "A4 - F5 - D5 - F5 - A5 - F5 - D5 - F5 -",
                     "G#4 - E5 - B4 - E5 - G#5 - E5 - B4 - E5 -"}),
             CaveStep, pluck, 0.2);
    addEchoed(mix, arpeggio, 3 * CaveStep, 0.35, 4);
}

void caveDrips(Mix& mix) {
    Mix drips = Mix::loop(caveLength());
    playLine(drips,
             joined({". . . . . . . . . . . x . . . .", ". . . . . x . . . . . . . . . .",
                     ". . . . . . . . . x . . . . . x", ". . . . . . . . . . . . . . . ."}),
             CaveStep, drip, 0.12);
    addEchoed(mix, drips, 0.23, 0.4, 5);
}

// A rock beat: kick on one and three (and the half beat after three), snare
// on two and four, hats between the beats.
void battleDrums(Mix& mix) {
    const auto kicks = [](double, double) { return kick(); };
    const auto snares = [](double, double) { return snare(101); };
    const auto hats = [](double, double) { return hat(102); };
    playLine(mix, repeated("x . . . . . . . x . x . . . . .", BattleBars), BattleStep, kicks, 0.5);
    playLine(mix, repeated(". . . . x . . . . . . . x . . .", BattleBars), BattleStep, snares,
             0.35);
    playLine(mix, repeated(". . x . . . x . . . x . . . x .", BattleBars), BattleStep, hats, 0.25);
}

// Em | Em | C | D | Em | Em | C | B: the bass picks eighths on the root,
// jumping an octave, and a quiet arpeggio runs through the chord in
// sixteenths.
void battleHarmony(Mix& mix) {
    const std::vector<std::string> roots = {"E", "E", "C", "D", "E", "E", "C", "B"};
    const std::vector<std::string> chords = {"E4 B4 G4 B4",  "E4 B4 G4 B4",   "C4 G4 E4 G4",
                                             "D4 A4 F#4 A4", "E4 B4 G4 B4",   "E4 B4 G4 B4",
                                             "C4 G4 E4 G4",  "B3 F#4 D#4 F#4"};
    std::string bassLine;
    std::string runLine;
    for (int i = 0; i < BattleBars; ++i) {
        const std::string low = roots[static_cast<std::size_t>(i)] + "2 . ";
        const std::string high = roots[static_cast<std::size_t>(i)] + "3 . ";
        bassLine += low + low + high + low + low + low + high + low;
        runLine += repeated(chords[static_cast<std::size_t>(i)], 4);
    }
    playLine(mix, bassLine, BattleStep, pickedBass, 0.4);
    playLine(mix, runLine, BattleStep, staccato, 0.08);
}

} // namespace

Mix cave() {
    Mix mix = Mix::loop(caveLength());
    cavePads(mix);
    playLine(mix,
             joined({"A2 - - - - - - - A2 - - - - - - -", "F2 - - - - - - - F2 - - - - - - -",
                     "D2 - - - - - - - D2 - - - - - - -", "E2 - - - - - - - E2 - - - - - - -"}),
             CaveStep, bass, 0.45);
    caveArpeggio(mix);
    playLine(mix,
             joined({"E5 - - - - - - - D5 - - - C5 - - -", "C5 - - - - - - - A4 - - - C5 - - -",
                     "D5 - - - - - - - F5 - - - E5 - - -", "B4 - - - - - - - G#4 - - - - - - -"}),
             CaveStep, flute, 0.22);
    caveDrips(mix);
    return mix;
}

Mix battle() {
    Mix mix = Mix::loop(BattleBars * StepsPerBar * BattleStep);
    battleDrums(mix);
    battleHarmony(mix);
    playLine(
        mix,
        joined({"E5 - - - B4 - - - E5 - F#5 - G5 - - -", "F#5 - - - E5 - - - D5 - - - B4 - - -",
                "C5 - - - E5 - - - G5 - - - E5 - - -", "F#5 - - - A5 - - - F#5 - - - D5 - - -",
                "E5 - - - B4 - - - E5 - F#5 - G5 - - -", "A5 - - - G5 - - - F#5 - - - G5 - - -",
                "E5 - - - C5 - - - G5 - - - E5 - - -", "D#5 - - - F#5 - - - B5 - - - - - - -"}),
        BattleStep, lead, 0.22);
    return mix;
}

} // namespace sound::music
