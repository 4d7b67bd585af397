/*
 * Tracks keys from window events in two sets: held follows presses and releases, while pressed
 * collects presses until forgetPresses. A key counts as down while it is in either.
 */
#include "core/WindowKeySource.h"

namespace {

bool isKnown(sf::Keyboard::Key key) {
    return key >= 0 && key < sf::Keyboard::KeyCount;
}

} // namespace

bool WindowKeySource::isKeyPressed(sf::Keyboard::Key key) const {
    return isKnown(key) && (held.test(static_cast<std::size_t>(key)) ||
                            pressed.test(static_cast<std::size_t>(key)));
}

void WindowKeySource::press(sf::Keyboard::Key key) {
    if (isKnown(key)) {
        held.set(static_cast<std::size_t>(key));
        pressed.set(static_cast<std::size_t>(key));
    }
}

void WindowKeySource::release(sf::Keyboard::Key key) {
    if (isKnown(key)) {
        // The key stays in pressed, so a tap that ended before the frame read it still counts.
        held.reset(static_cast<std::size_t>(key));
    }
}

void WindowKeySource::releaseAll() {
    held.reset();
    pressed.reset();
}

void WindowKeySource::forgetPresses() {
    // A key that is still down remains in held and goes on counting.
    pressed.reset();
}

bool WindowKeySource::isAnyKeyDown() const {
    return held.any() || pressed.any();
}
