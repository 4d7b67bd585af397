/*
 * Joins another source's answer with the presses noted since forgetPresses, so a key counts as
 * down if either has it.
 */
#include "core/TappedKeySource.h"

TappedKeySource::TappedKeySource(const KeySource& held) : held(held) {}

bool TappedKeySource::isKeyPressed(sf::Keyboard::Key key) const {
    const bool known = key >= 0 && key < sf::Keyboard::KeyCount;
    // A key out of range skips the set but is still put to the other source.
    return (known && pressed.test(static_cast<std::size_t>(key))) || held.isKeyPressed(key);
}

void TappedKeySource::notePress(sf::Keyboard::Key key) {
    if (key >= 0 && key < sf::Keyboard::KeyCount) {
        pressed.set(static_cast<std::size_t>(key));
    }
}

void TappedKeySource::forgetPresses() {
    pressed.reset();
}
