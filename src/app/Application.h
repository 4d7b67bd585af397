#pragma once

#include "app/FramePacer.h"

namespace sf {
class RenderWindow;
}

// The program: finds its data, opens the window, pushes the first scene and
// runs the frame loop until the window closes.
class Application {
public:
    virtual ~Application();

    // The frame limit the loop falls back to where vertical sync is not
    // honoured; 60 unless set, 0 for none.
    void setFrameLimit(int framesPerSecond);

    // The process exit status: 0 after the window was closed or after an
    // error inside the frame loop (its message goes to standard output); 1
    // when the game cannot start (its message goes to standard error).
    int run();

    // Polls the window's events, ticks the game controller and shows each
    // frame until the window closes. An error inside the loop ends it: its
    // message goes to standard output, and the status is still 0.
    int runFrameLoop(sf::RenderWindow& window);

private:
    FramePacer pacer;
};
