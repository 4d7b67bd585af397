#pragma once

namespace sound {

// Attack, decay, sustain, release: how loud a note is over its life, from 0
// up to 1, down to `sustain` while the note is held, and back to 0.
struct Envelope {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 1.0;
    double release = 0.05;

    // The level `time` seconds after the note starts, when it is let go after
    // `held` seconds. It rises linearly, falls along a curve that slows as it
    // goes, like a string, and is exactly 0 from held + release on.
    double level(double time, double held) const;

private:
    double heldLevel(double time) const;
};

} // namespace sound
