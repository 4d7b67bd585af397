#pragma once

#include "core/KeyAction.h"
#include "core/KeySource.h"
#include "core/SnapshotKeySource.h"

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

    // Null leaves no key held. The source is not owned.
    void setKeySource(KeySource* source);

    // True once per key press; every later test in the same press is false.
    bool isActionTriggered(KeyAction action);
    // Whether the action's key is held now, latched or not.
    bool isActionHeld(KeyAction action) const;
    bool isKeyPressed(sf::Keyboard::Key key) const;
    // Frees every action whose key is up.
    void release();
    // Takes every action whose key is held now, so that it fires only once
    // its key was let go and pressed again: a screen that just opened does
    // not act on a key held from before it.
    void latchHeld();

private:
    // Holds nothing: the game reads keys only from the window it was given.
    SnapshotKeySource noKeys;
    KeySource* source;
    std::vector<bool> latched;
};
