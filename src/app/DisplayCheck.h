#pragma once

#include <optional>
#include <string>

// SFML 2.5 opens the X display for every window and every off-screen picture
// alike, and aborts the process when it cannot. A program asks here first, so
// that it can end with a message that says what to do instead.
//
// The display found stays open until the process ends. An X server with no
// client left resets (or ends, started with -terminate), as a bare Xvfb
// under xvfb-run does: had the check closed its display, SFML could open
// its own in the middle of that reset and abort, and on a loaded machine it
// did.
class DisplayCheck {
public:
    // Why no window or off-screen picture can be made here, as the player
    // reads it ("DISPLAY is not set"); nothing when the X display that
    // DISPLAY names opens. That display stays open (once per process).
    static std::optional<std::string> findProblem();

    // The line to end with after findProblem found problem: the program
    // (the first word of commandLine), the problem, and how to run it: in a
    // desktop session, or commandLine under a virtual display (xvfb-run).
    static std::string explain(const std::string& problem, const std::string& commandLine);
};
