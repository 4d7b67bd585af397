/*
 * Restarts the wrapped clock, then copies the state of the keyboard into the snapshot source and
 * passes the measured time on unchanged.
 */
#include "core/KeySnapshotClock.h"

KeySnapshotClock::KeySnapshotClock(FrameClock& measured, const KeySource& keyboard,
                                   SnapshotKeySource& keys)
    : measured(measured), keyboard(keyboard), keys(keys) {}

sf::Time KeySnapshotClock::restart() {
    const sf::Time frameTime = measured.restart();
    keys.setHeld(readAll(keyboard));
    return frameTime;
}

KeySet KeySnapshotClock::readAll(const KeySource& source) {
    KeySet held;
    // Starts at 0, which leaves out SFML's Unknown key (-1): it has no bit in the set.
    for (int key = 0; key < sf::Keyboard::KeyCount; ++key) {
        if (source.isKeyPressed(static_cast<sf::Keyboard::Key>(key))) {
            held.set(static_cast<std::size_t>(key));
        }
    }
    return held;
}
