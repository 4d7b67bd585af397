#pragma once

#include <SFML/System/Time.hpp>
#include <SFML/Window/WindowHandle.hpp>

struct xcb_connection_t;

// A connection of its own to the X server, listening to the game's window for
// what SFML 2.5 does not tell: a part of the window uncovered, whose picture
// the server has thrown away; and for any key, focus or size event, so that a
// loop with nothing to do can sleep until the player acts instead of waking
// every frame to ask. The window's own events still reach SFML unchanged: X
// hands them to every connection that listens.
class WindowWatch {
public:
    // Watches the window with that handle; without an X server that takes the
    // connection, watches nothing (see isWatching).
    explicit WindowWatch(sf::WindowHandle window);
    ~WindowWatch();

    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;

    bool isWatching() const;
    // Whether a part of the window was uncovered since the last call.
    bool takeUncovered();
    // Returns at the window's next event, or once longest has passed (at
    // once for a time of zero or less). True when an event came. Without a
    // connection, simply sleeps.
    bool waitForEvent(sf::Time longest);

private:
    // Reads every event that has arrived; true when there was one.
    bool readEvents();

    xcb_connection_t* connection;
    bool uncovered;
};
