/*
 * Keeps the held keys in a set, so pressing twice still needs only one release.
 */
#include "core/ScriptedKeySource.h"

bool ScriptedKeySource::isKeyPressed(sf::Keyboard::Key key) const {
    return held.count(key) > 0;
}

void ScriptedKeySource::press(sf::Keyboard::Key key) {
    held.insert(key);
}

void ScriptedKeySource::release(sf::Keyboard::Key key) {
    held.erase(key);
}

void ScriptedKeySource::releaseAll() {
    held.clear();
}
