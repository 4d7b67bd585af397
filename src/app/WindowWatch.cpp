#include "app/WindowWatch.h"

#include <SFML/System/Sleep.hpp>

#include <cstdint>
#include <cstdlib>
#include <poll.h>
#include <xcb/xcb.h>

WindowWatch::WindowWatch(sf::WindowHandle window)
    : connection(xcb_connect(nullptr, nullptr)), uncovered(false) {
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        connection = nullptr;
        return;
    }
    // Each connection has its own selection on a window, so SFML's is left as it is.
    const std::uint32_t events = XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_KEY_PRESS |
                                 XCB_EVENT_MASK_KEY_RELEASE | XCB_EVENT_MASK_FOCUS_CHANGE |
                                 XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    // An error (a window already gone) comes back as an event, never ends the game.
    xcb_change_window_attributes(connection, static_cast<xcb_window_t>(window), XCB_CW_EVENT_MASK,
                                 &events);
    xcb_flush(connection);
}

WindowWatch::~WindowWatch() {
    if (connection != nullptr) {
        xcb_disconnect(connection);
    }
}

bool WindowWatch::isWatching() const {
    return connection != nullptr;
}

bool WindowWatch::takeUncovered() {
    readEvents();
    const bool wasUncovered = uncovered;
    uncovered = false;
    return wasUncovered;
}

bool WindowWatch::waitForEvent(sf::Time longest) {
    if (connection == nullptr) {
        sf::sleep(longest);
        return false;
    }
    if (readEvents()) {
        return true;
    }
    if (longest <= sf::Time::Zero) {
        return false;
    }
    pollfd server{xcb_get_file_descriptor(connection), POLLIN, 0};
    // Interrupted by a signal (a request to stop), the loop looks at it at once.
    poll(&server, 1, static_cast<int>(longest.asMilliseconds()));
    return readEvents();
}

bool WindowWatch::readEvents() {
    if (connection == nullptr) {
        return false;
    }
    bool any = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
        any = true;
        // The top bit only says the event was sent by a client.
        if ((event->response_type & 0x7f) == XCB_EXPOSE) {
            uncovered = true;
        }
        std::free(event);
    }
    return any;
}
