#pragma once

#include "app/WindowWatch.h"
#include "core/Settings.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/String.hpp>

#include <memory>

// The game's window and the fixed-size picture the game draws into. The
// picture is shown in the window at the settings' scaling (crisp by default:
// whole-number scales with black bars), so the game always draws at its own
// size whatever the window's; and the window goes fullscreen on the
// desktop's mode and back.
class GameWindow {
public:
    // Opens the window, at the picture's size or fullscreen. Throws
    // InvalidArgumentException when the picture cannot be made.
    GameWindow(unsigned width, unsigned height, const sf::String& title, bool fullscreen);
    virtual ~GameWindow();

    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // What the game draws into.
    sf::RenderTexture& getCanvas();
    sf::RenderWindow& getWindow();

    bool isOpen() const;
    void close();
    // The window's own handling of an event (a resize keeps the picture fitted).
    bool pollEvent(sf::Event& event);

    bool isFullscreen() const;
    // Makes the window anew; nothing happens when it is already so.
    void setFullscreen(bool fullscreen);
    void setScaling(Settings::Scaling scaling);
    Settings::Scaling getScaling() const;

    // Kept across a change to or from fullscreen.
    void setVerticalSyncEnabled(bool enabled);
    void setFramerateLimit(unsigned limit);

    // Shows the picture as the game last drew it.
    void present();

    // Whether the window's events are watched (see WindowWatch): only then
    // does it tell when a part of it was uncovered, and an event ends
    // waitForEvent early. Elsewhere the picture must be shown again now and
    // then in case.
    bool isWatched() const;
    // Whether a part of the window was uncovered since the last call: its
    // picture must be shown again.
    bool takeUncovered();
    // Sleeps until the window's next event or for longest, whichever comes
    // first. True when an event came.
    bool waitForEvent(sf::Time longest);

private:
    void create();
    void fitView();

    sf::RenderTexture canvas;
    sf::RenderWindow window;
    // Made anew with each window.
    std::unique_ptr<WindowWatch> watch;
    sf::String title;
    sf::Vector2u windowedSize;
    bool fullscreen;
    Settings::Scaling scaling;
    bool verticalSync;
    unsigned framerateLimit;
};
