#pragma once

#include "core/GameSignal.h"

#include <vector>

class GameSignalListener;

// The game's signals and who hears them: the parts where something happens
// announce it here, and the sound layer and the run's keeper listen. While
// muted (as kept frames are played again, unseen) nobody hears anything.
class GameSignals {
public:
    // Listeners are not owned; one added twice hears each signal once.
    void addListener(GameSignalListener* listener);
    void removeListener(GameSignalListener* listener);
    // Tells every listener, in the order they were added.
    void announce(GameSignal signal);
    void setMuted(bool muted);
    bool isMuted() const;

private:
    std::vector<GameSignalListener*> listeners;
    bool muted = false;
};
