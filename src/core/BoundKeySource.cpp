/*
 * Answers each query for a game key afresh from the physical keys, storing no key state. A query
 * asks the raw-key callback first, then lets L through, and otherwise searches the bindings before
 * it turns to the pads.
 */
#include "core/BoundKeySource.h"

#include <utility>

BoundKeySource::BoundKeySource(const KeySource& keyboard, const KeySource* pads)
    : keyboard(keyboard), pads(pads) {}

bool BoundKeySource::isKeyPressed(sf::Keyboard::Key key) const {
    if (rawKeysWanted && rawKeysWanted()) {
        return keyboard.isKeyPressed(key);
    }
    if (key == sf::Keyboard::L) {
        return keyboard.isKeyPressed(key);
    }
    return isBoundKeyHeld(key) || (pads != nullptr && pads->isKeyPressed(key));
}

bool BoundKeySource::isBoundKeyHeld(sf::Keyboard::Key gameKey) const {
    // Goes on past an action whose keys are all up, so actions that share a game key each get
    // their turn. A key that is no action's game key matches nothing and ends as false.
    for (int action = 0; action < KeyBindings::ActionCount; ++action) {
        const auto bound = static_cast<KeyBindings::Action>(action);
        if (KeyBindings::gameKey(bound) != gameKey) {
            continue;
        }
        for (const sf::Keyboard::Key key : bindings.getKeys(bound)) {
            if (keyboard.isKeyPressed(key)) {
                return true;
            }
        }
    }
    return false;
}

void BoundKeySource::setBindings(const KeyBindings& newBindings) {
    bindings = newBindings;
}

const KeyBindings& BoundKeySource::getBindings() const {
    return bindings;
}

void BoundKeySource::setRawKeysWanted(std::function<bool()> wanted) {
    rawKeysWanted = std::move(wanted);
}
