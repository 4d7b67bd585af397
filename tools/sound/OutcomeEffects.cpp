#include "Effects.h"

#include "Instruments.h"
#include "Notes.h"
#include "Sequencer.h"
#include "Voice.h"

namespace sound::effects {

namespace {

using namespace instruments;

// A bright square over a triangle an octave down.
Signal fanfareNote(double hz, double seconds) {
    Signal note = lead(hz, seconds);
    addInto(note, bass(hz / 2.0, seconds), 0.0, 0.6);
    return note;
}

// A mellow note for sad news.
Signal lament(double hz, double seconds) {
    Signal note = flute(hz, seconds);
    addInto(note, bass(hz / 2.0, seconds), 0.0, 0.4);
    return note;
}

} // namespace

// Up the major chord and a held C: the battle is won.
Mix victory() {
    Mix mix = Mix::effect(1.5);
    playLine(mix, "G4 C5 E5 G5 - - E5 G5", 0.09, fanfareNote, 0.5);
    for (const char* note : {"C5", "E5", "G5", "C6"}) {
        mix.add(brass(noteHz(note), 0.45), 0.72, 0.2);
    }
    mix.echo(0.1, 0.2, 1);
    return mix;
}

// Down the minor chord, slowly: the party has lost.
Mix defeat() {
    Mix mix = Mix::effect(1.5);
    playLine(mix, "G4 - Eb4 - C4 - - -", 0.13, lament, 0.6);
    mix.add(Voice(Oscillator::Shape::Triangle)
                .pitch(noteHz("C3"))
                .envelope(Envelope{0.3, 0.3, 0.7, 0.5})
                .hold(0.5)
                .render(),
            0.4, 0.4);
    return mix;
}

// A low bell tolling over a dark minor chord.
Mix gameOver() {
    Mix mix = Mix::effect(1.5);
    mix.add(bell(noteHz("C3"), 1.4), 0.0, 0.8);
    for (const char* note : {"C3", "Eb3", "G3"}) {
        mix.add(pad(noteHz(note), 0.35), 0.0, 0.3);
    }
    return mix;
}

// A piece of equipment picked up: a bright clink and three quick bells up a
// fifth and an octave.
Mix loot() {
    Mix mix = Mix::effect(0.6);
    mix.add(noiseBurst(4000.0, 10000.0, 0.015, 331), 0.0, 0.4);
    const char* notes[] = {"B5", "F#6", "B6"};
    for (int i = 0; i < 3; ++i) {
        mix.add(bell(noteHz(notes[i]), 0.22 + 0.04 * i), 0.05 * i, 0.4);
    }
    mix.add(Voice(Oscillator::Shape::Square)
                .pulseWidth(0.25)
                .pitch(noteHz("B5"))
                .envelope(Envelope{0.002, 0.12, 0.0, 0.02})
                .hold(0.12)
                .filter(Filter::Mode::LowPass, 4000.0, 4000.0)
                .render(),
            0.1, 0.15);
    return mix;
}

} // namespace sound::effects
