/*
 * Tries to open the X display that DISPLAY names and words the outcome for the player. findProblem
 * keeps the connection in a static, so later calls with the same name answer at once without
 * opening another.
 */
#include "app/DisplayCheck.h"

#include <cstdlib>

// Last: Xlib defines macros (None, Status, Bool) that other headers use as names.
#include <X11/Xlib.h>

std::optional<std::string> DisplayCheck::findProblem() {
    const char* const name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0') {
        return std::string("DISPLAY is not set");
    }
    // Kept, never closed: the process's end closes it.
    static Display* held = nullptr;
    static std::string heldName;
    if (held != nullptr && heldName == name) {
        return std::nullopt;
    }
    Display* const display = XOpenDisplay(name);
    if (display == nullptr) {
        return "the display \"" + std::string(name) + "\" that DISPLAY names cannot be opened";
    }
    // The old display is closed only after the new one has opened, so a failed attempt leaves the
    // earlier connection as it was.
    if (held != nullptr) {
        XCloseDisplay(held);
    }
    held = display;
    heldName = name;
    return std::nullopt;
}

std::string DisplayCheck::explain(const std::string& problem, const std::string& commandLine) {
    // Without a space, find gives npos and substr takes the whole line.
    const std::string program = commandLine.substr(0, commandLine.find(' '));
    return program + ": " + problem +
           ". It draws through an X display, in a window and off screen alike: start it in a "
           "desktop session, or without a screen under a virtual display: xvfb-run -a " +
           commandLine;
}
