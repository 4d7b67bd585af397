#pragma once

#include "core/FrameClock.h"
#include "core/KeySource.h"
#include "core/SnapshotKeySource.h"

// Takes the keys once per frame, at each restart (which the controller
// makes at the start of each tick), into the key source the game reads for
// the rest of the frame: a frame played sees the same keys from its start to
// its end, as a recorded one does.
class KeySnapshotClock : public FrameClock {
public:
    // Nothing is owned; everything must outlive the clock.
    KeySnapshotClock(FrameClock& measured, const KeySource& keyboard, SnapshotKeySource& keys);

    sf::Time restart() override;

    // Every key of the source, as one set.
    static KeySet readAll(const KeySource& source);

private:
    FrameClock& measured;
    const KeySource& keyboard;
    SnapshotKeySource& keys;
};
