#pragma once

#include "core/KeyAction.h"

class KeyLatch;

// A press of an action that began after the watcher was made: a key held
// since before (the press that ended a battle, say) must be let go first.
// The press found takes the latch, so nothing else acts on it.
class FreshPress {
public:
    explicit FreshPress(KeyAction action);

    // Once a frame: true in the frame of the first fresh press.
    bool isPressed(KeyLatch& keys);

private:
    KeyAction action;
    bool waitingForRelease;
};
