#pragma once

// The program: opens the window, pushes the first scene and runs the frame
// loop until the window closes.
class Application {
public:
    virtual ~Application();

    // The process exit status: 0 after the window was closed or after an
    // error inside the frame loop (its message goes to standard output); 1
    // when the game cannot start (its message goes to standard error).
    int run();
};
