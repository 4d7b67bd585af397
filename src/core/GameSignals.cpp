/*
 * Keeps a list of listener pointers without duplicates and passes each announced signal along it,
 * in order and before announce returns. A signal announced while muted is dropped, not kept for
 * later.
 */
#include "core/GameSignals.h"

#include "core/GameSignalListener.h"

#include <algorithm>

void GameSignals::addListener(GameSignalListener* listener) {
    if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end()) {
        listeners.push_back(listener);
    }
}

void GameSignals::removeListener(GameSignalListener* listener) {
    listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
}

void GameSignals::announce(GameSignal signal) {
    if (muted) {
        return;
    }
    // A copy: a listener may stop listening while it hears.
    const std::vector<GameSignalListener*> hearing = listeners;
    // A listener added during this loop is missing from the copy, so it first hears a later
    // signal.
    for (GameSignalListener* listener : hearing) {
        listener->onGameSignal(signal);
    }
}

void GameSignals::setMuted(bool mute) {
    muted = mute;
}

bool GameSignals::isMuted() const {
    return muted;
}
