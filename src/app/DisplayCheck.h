#pragma once

#include <optional>
#include <string>

// SFML 2.5 opens the X display for every window and every off-screen picture
// alike, and aborts the process when it cannot. A program asks here first, so
// that it can end with a message that says what to do instead.
class DisplayCheck {
public:
    // Why no window or off-screen picture can be made here, as the player
    // reads it ("DISPLAY is not set"); nothing when the X display that
    // DISPLAY names opens. Opens that display and closes it again.
    static std::optional<std::string> findProblem();

    // The line to end with after findProblem found problem: the program
    // (the first word of commandLine), the problem, and how to run it: in a
    // desktop session, or commandLine under a virtual display (xvfb-run).
    static std::string explain(const std::string& problem, const std::string& commandLine);
};
