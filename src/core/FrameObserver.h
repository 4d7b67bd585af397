#pragma once

#include <SFML/System/Time.hpp>

// Follows the frames the controller plays (GameController::addFrameObserver):
// what keeps or measures a run hooks in here instead of into the loop.
// Every frame is followed, drawn or not.
class FrameObserver {
public:
    virtual ~FrameObserver();

    // The frame's time has just been measured; nothing of the frame has run.
    virtual void frameBegun(sf::Time frameTime);
    // The frame's scenes have been updated and drawn and its finished scene
    // has gone, but a screen that just opened has not yet latched the keys
    // held: what is asked here (a return to the main menu, say) still
    // belongs to this frame.
    virtual void frameEnding();
    // The frame is over. An observer may play further frames from here.
    virtual void frameEnded();
};
