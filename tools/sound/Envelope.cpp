/*
 * Computes a note's loudness at a moment: level() handles silence and release, heldLevel() the
 * attack, decay and sustain.
 */
#include "Envelope.h"

namespace sound {

namespace {

double easeOut(double remaining) {
    return remaining * remaining;
}

} // namespace

double Envelope::heldLevel(double time) const {
    if (time < attack) {
        return time / attack;
    }
    const double decayed = decay > 0.0 ? (time - attack) / decay : 1.0;
    if (decayed >= 1.0) {
        return sustain;
    }
    return sustain + (1.0 - sustain) * easeOut(1.0 - decayed);
}

double Envelope::level(double time, double held) const {
    if (time <= 0.0) {
        return 0.0;
    }
    if (time < held) {
        return heldLevel(time);
    }
    const double released = release > 0.0 ? (time - held) / release : 1.0;
    if (released >= 1.0) {
        return 0.0;
    }
    // The release starts from whatever level was reached, even mid-attack; halfway through it, a
    // quarter of that level remains.
    return heldLevel(held) * easeOut(1.0 - released);
}

} // namespace sound
