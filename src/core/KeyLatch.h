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
    KeySource* getKeySource() const;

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
    // Which actions wait for their key to be let go, by action index: a kept
    // run goes on with the latch as it stood.
    const std::vector<bool>& getLatched() const;
    // Latches exactly these actions; entries past the six actions are ignored.
    void setLatched(const std::vector<bool>& actions);
    // Latches these actions as well as those latched already.
    void addLatched(const std::vector<bool>& actions);

private:
    // Holds nothing: the game reads keys only from the window it was given.
    SnapshotKeySource noKeys;
    KeySource* source;
    std::vector<bool> latched;
};
