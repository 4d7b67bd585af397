/*
 * Begins in the waiting state and leaves it at the first poll that finds the action not held; a
 * trigger counts from then on.
 */
#include "core/FreshPress.h"

#include "core/KeyLatch.h"

FreshPress::FreshPress(KeyAction action) : action(action), waitingForRelease(true) {}

bool FreshPress::isPressed(KeyLatch& keys) {
    if (!keys.isActionHeld(action)) {
        waitingForRelease = false;
        return false;
    }
    return !waitingForRelease && keys.isActionTriggered(action);
}
