/*
 * Keeps one flag per action, set when the action fires and cleared by release once its key is up.
 * release has to run between presses: if it misses the moment the key is up, the flag stays set
 * and the next press does not fire.
 */
#include "core/KeyLatch.h"

#include "core/Configuration.h"

#include <algorithm>

KeyLatch::KeyLatch()
    : source(&noKeys),
      latched(static_cast<std::size_t>(Configuration::getInstance().getKeyCount()), false) {}

KeyLatch::~KeyLatch() = default;

void KeyLatch::setKeySource(KeySource* newSource) {
    // Falling back to the empty source keeps the pointer non-null, so isKeyPressed needs no test.
    source = newSource != nullptr ? newSource : &noKeys;
}

KeySource* KeyLatch::getKeySource() const {
    return source;
}

bool KeyLatch::isActionTriggered(KeyAction action) {
    const auto index = static_cast<std::size_t>(action);
    // The checked at() throws for an index outside the table, before the unchecked write below is
    // reached.
    if (latched.at(index) || !isActionHeld(action)) {
        return false;
    }
    latched[index] = true;
    return true;
}

bool KeyLatch::isActionHeld(KeyAction action) const {
    return isKeyPressed(Configuration::getInstance().getKey(action));
}

bool KeyLatch::isKeyPressed(sf::Keyboard::Key key) const {
    return source->isKeyPressed(key);
}

void KeyLatch::release() {
    for (std::size_t i = 0; i < latched.size(); ++i) {
        if (latched[i] && !isActionHeld(static_cast<KeyAction>(i))) {
            latched[i] = false;
        }
    }
}

void KeyLatch::latchHeld() {
    for (std::size_t i = 0; i < latched.size(); ++i) {
        if (isActionHeld(static_cast<KeyAction>(i))) {
            latched[i] = true;
        }
    }
}

const std::vector<bool>& KeyLatch::getLatched() const {
    return latched;
}

void KeyLatch::setLatched(const std::vector<bool>& actions) {
    // Clearing first turns the merge into a replacement; with a list shorter than the table, the
    // remaining actions end up unlatched.
    std::fill(latched.begin(), latched.end(), false);
    addLatched(actions);
}

void KeyLatch::addLatched(const std::vector<bool>& actions) {
    for (std::size_t i = 0; i < latched.size() && i < actions.size(); ++i) {
        latched[i] = latched[i] || actions[i];
    }
}
