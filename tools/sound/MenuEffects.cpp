#include "Effects.h"

#include "Notes.h"
#include "Voice.h"

namespace sound::effects {

namespace {

using Shape = Oscillator::Shape;
using Mode = Filter::Mode;

// A short soft square note with a sine an octave up for sparkle.
Signal blip(double hz, double seconds) {
    const Envelope fall{0.0015, seconds, 0.0, 0.01};
    Signal note = Voice(Shape::Square)
                      .pitch(hz)
                      .envelope(fall)
                      .hold(seconds)
                      .filter(Mode::LowPass, 3500.0, 3500.0)
                      .render();
    addInto(note, Voice(Shape::Sine).pitch(2.0 * hz).envelope(fall).hold(seconds).render(), 0.0,
            0.3);
    return note;
}

} // namespace

// Heard at every step through a menu, so it is kept short and plain.
Mix menuMove() {
    Mix mix = Mix::effect(0.1);
    mix.add(blip(noteHz("C6"), 0.045), 0.0);
    return mix;
}

// A fifth upwards: settled, and brighter than a move.
Mix menuConfirm() {
    Mix mix = Mix::effect(0.32);
    mix.add(blip(noteHz("A5"), 0.06), 0.0, 0.8);
    mix.add(blip(noteHz("E6"), 0.16), 0.06);
    mix.echo(0.07, 0.25, 1);
    return mix;
}

} // namespace sound::effects
