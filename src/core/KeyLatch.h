#pragma once

#include "core/KeyAction.h"
#include "core/KeySource.h"
#include "core/SfmlKeySource.h"

#include <vector>

// Turns held keys into one action per press. An action fires when its key is
// down and it has not fired since the key was last seen released; the release
// is looked for once per frame, before any scene runs. Held keys are read
// through the same key source, so that scripted play drives everything.
class KeyLatch {
public:
    KeyLatch();
    virtual ~KeyLatch();

    KeyLatch(const KeyLatch&) = delete;
    KeyLatch& operator=(const KeyLatch&) = delete;

    // Null restores SFML's keyboard. The source is not owned.
    void setKeySource(KeySource* source);

    // True once per key press; every later test in the same press is false.
    bool isActionTriggered(KeyAction action);
    // Whether the action's key is held now, latched or not.
    bool isActionHeld(KeyAction action) const;
    bool isKeyPressed(sf::Keyboard::Key key) const;
    // Frees every action whose key is up.
    void release();

private:
    SfmlKeySource sfmlKeys;
    KeySource* source;
    std::vector<bool> latched;
};
