#pragma once

// While one lives, the leak checker of a sanitizer build records none of the
// allocations made on the calling thread; in other builds it does nothing.
//
// For the moments SFML starts the system's libraries: the X display and
// Mesa's OpenGL behind a window or an off-screen picture, the audio device
// behind the sound. They keep some of what they allocate then until the
// process ends, and those blocks cannot be told apart by name on every
// machine: Mesa's GLX driver was seen unloaded before the check ran, the C
// library's record of a failed dlopen (kept for the thread, in storage the
// checker does not scan) has no name without debugging symbols, and the fast
// stack walk stops at the first library built without frame pointers. Keep a
// pause around the start-up alone, never around the game's own work, so that
// the game's allocations stay checked.
class LeakCheckPause {
public:
    LeakCheckPause();
    virtual ~LeakCheckPause();

    LeakCheckPause(const LeakCheckPause&) = delete;
    LeakCheckPause& operator=(const LeakCheckPause&) = delete;
};
