#include "app/WindowWatch.h"

#include <SFML/Window/Window.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <xcb/xcb.h>

namespace {

// Reads what the window's opening sent (its mapping, its first exposure)
// until it has been quiet for a moment.
void drain(WindowWatch& watch) {
    while (watch.waitForEvent(sf::milliseconds(200))) {
    }
    watch.takeUncovered();
}

// A key press sent to the window by another client, as the X server would
// deliver one typed into it.
void sendKeyPress(sf::WindowHandle window) {
    xcb_connection_t* const connection = xcb_connect(nullptr, nullptr);
    ASSERT_EQ(xcb_connection_has_error(connection), 0);
    xcb_key_press_event_t press{};
    press.response_type = XCB_KEY_PRESS;
    press.detail = 38; // a letter key
    press.event = static_cast<xcb_window_t>(window);
    press.same_screen = 1;
    const xcb_void_cookie_t sent =
        xcb_send_event_checked(connection, 0, static_cast<xcb_window_t>(window),
                               XCB_EVENT_MASK_KEY_PRESS, reinterpret_cast<const char*>(&press));
    // Waits until the server took it: a connection closed at once loses it.
    xcb_generic_error_t* const error = xcb_request_check(connection, sent);
    EXPECT_EQ(error, nullptr);
    std::free(error);
    xcb_disconnect(connection);
}

TEST(WindowWatch, TellsWhenAWindowOnTopOfItGoesAway) {
    sf::Window game(sf::VideoMode(320, 240), "game");
    WindowWatch watch(game.getSystemHandle());
    ASSERT_TRUE(watch.isWatching());
    drain(watch);
    EXPECT_FALSE(watch.takeUncovered());
    {
        // Opened centred on the same screen at the same size: it covers the game.
        sf::Window cover(sf::VideoMode(320, 240), "cover");
        watch.waitForEvent(sf::milliseconds(200));
    }
    bool uncovered = false;
    for (int wait = 0; wait < 50 && !uncovered; ++wait) {
        watch.waitForEvent(sf::milliseconds(100));
        uncovered = watch.takeUncovered();
    }
    EXPECT_TRUE(uncovered);
    EXPECT_FALSE(watch.takeUncovered()) << "told once";
}

TEST(WindowWatch, WaitsUntilTheWindowsNextEvent) {
    sf::Window game(sf::VideoMode(320, 240), "game");
    WindowWatch watch(game.getSystemHandle());
    drain(watch);
    EXPECT_FALSE(watch.waitForEvent(sf::milliseconds(1))) << "nothing came";
    sendKeyPress(game.getSystemHandle());
    // Returns with the key, long before the time is out.
    EXPECT_TRUE(watch.waitForEvent(sf::seconds(60)));
}

TEST(WindowWatch, WithoutAnXServerWatchesNothingAndSleeps) {
    std::optional<std::string> display;
    if (const char* const name = std::getenv("DISPLAY")) {
        display = name;
    }
    ::unsetenv("DISPLAY");
    WindowWatch watch(0);
    if (display) {
        ::setenv("DISPLAY", display->c_str(), 1);
    }
    EXPECT_FALSE(watch.isWatching());
    EXPECT_FALSE(watch.takeUncovered());
    EXPECT_FALSE(watch.waitForEvent(sf::milliseconds(1)));
}

} // namespace
