/*
 * Answers key queries from the set last given to setHeld, and from nothing else.
 */
#include "core/SnapshotKeySource.h"

bool SnapshotKeySource::isKeyPressed(sf::Keyboard::Key key) const {
    // SFML's Unknown key is -1, which the cast would turn into a huge index.
    return key >= 0 && key < sf::Keyboard::KeyCount && held.test(static_cast<std::size_t>(key));
}

void SnapshotKeySource::setHeld(const KeySet& keys) {
    held = keys;
}

const KeySet& SnapshotKeySource::getHeld() const {
    return held;
}
