/*
 * Keeps a fixed-size canvas and the window that shows it scaled. present finishes the canvas, fits
 * it to the window and draws it as a single sprite. create makes the window at the start and at
 * each switch to or from fullscreen, then applies the vertical sync and frame limit remembered in
 * the members, since a new window does not inherit them.
 */
#include "app/GameWindow.h"

#include "app/PictureFit.h"
#include "core/InvalidArgumentException.h"
#include "core/LeakCheckPause.h"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/VideoMode.hpp>

GameWindow::GameWindow(unsigned width, unsigned height, const sf::String& title, bool fullscreen)
    : title(title), windowedSize(width, height), fullscreen(fullscreen),
      scaling(Settings::Scaling::Crisp), verticalSync(true), framerateLimit(0) {
    // The graphics stack keeps blocks of its own until the end: see LeakCheckPause.
    const LeakCheckPause graphicsStartup;
    // Made once only: create replaces the window, never the canvas, so the game's picture outlives
    // a switch to fullscreen.
    if (!canvas.create(width, height)) {
        throw InvalidArgumentException("Could not create the game's picture");
    }
    create();
}

GameWindow::~GameWindow() = default;

sf::RenderTexture& GameWindow::getCanvas() {
    return canvas;
}

sf::RenderWindow& GameWindow::getWindow() {
    return window;
}

bool GameWindow::isOpen() const {
    return window.isOpen();
}

void GameWindow::close() {
    window.close();
}

bool GameWindow::pollEvent(sf::Event& event) {
    if (!window.pollEvent(event)) {
        return false;
    }
    if (event.type == sf::Event::Resized) {
        // Without a new view SFML would stretch the old one over the new size.
        fitView();
        // The fullscreen size must not be remembered here, or leaving fullscreen would open a
        // window as large as the desktop.
        if (!fullscreen) {
            windowedSize = window.getSize();
        }
    }
    return true;
}

bool GameWindow::isFullscreen() const {
    return fullscreen;
}

void GameWindow::setFullscreen(bool wanted) {
    // A closed window stays closed: create would open it again.
    if (wanted == fullscreen || !window.isOpen()) {
        return;
    }
    fullscreen = wanted;
    create();
}

void GameWindow::setScaling(Settings::Scaling newScaling) {
    scaling = newScaling;
}

Settings::Scaling GameWindow::getScaling() const {
    return scaling;
}

void GameWindow::setVerticalSyncEnabled(bool enabled) {
    verticalSync = enabled;
    window.setVerticalSyncEnabled(enabled);
}

void GameWindow::setFramerateLimit(unsigned limit) {
    framerateLimit = limit;
    window.setFramerateLimit(limit);
}

void GameWindow::present() {
    // Must come before the texture is used, as it completes what the game has drawn into it.
    canvas.display();
    const PictureFit fit = PictureFit::fit(window.getSize(), canvas.getSize(), scaling);
    // Set at each showing because the fit can change with the window's size and the scaling.
    canvas.setSmooth(fit.smooth);
    sf::Sprite picture(canvas.getTexture());
    picture.setScale(fit.scale);
    picture.setPosition(fit.position);
    window.clear(sf::Color::Black);
    window.draw(picture);
    window.display();
}

bool GameWindow::isWatched() const {
    return watch && watch->isWatching();
}

bool GameWindow::takeUncovered() {
    return watch && watch->takeUncovered();
}

// Relies on watch being set, which the constructor has done through create.
bool GameWindow::waitForEvent(sf::Time longest) {
    return watch->waitForEvent(longest);
}

void GameWindow::create() {
    const LeakCheckPause graphicsStartup;
    if (fullscreen) {
        window.create(sf::VideoMode::getDesktopMode(), title, sf::Style::Fullscreen);
    } else {
        window.create(sf::VideoMode(windowedSize.x, windowedSize.y, 32), title,
                      sf::Style::Titlebar | sf::Style::Resize | sf::Style::Close);
    }
    // Held keys come from the press and release events; repeats would only blur them.
    window.setKeyRepeatEnabled(false);
    window.setVerticalSyncEnabled(verticalSync);
    window.setFramerateLimit(framerateLimit);
    fitView();
    // Comes after window.create because the handle belongs to the window just made; a watch kept
    // from before would follow one that is gone.
    watch = std::make_unique<WindowWatch>(window.getSystemHandle());
}

void GameWindow::fitView() {
    const sf::Vector2u size = window.getSize();
    // One unit of the view is one pixel of the window: at 800 by 600 the view is 0, 0, 800, 600.
    window.setView(
        sf::View(sf::FloatRect(0.f, 0.f, static_cast<float>(size.x), static_cast<float>(size.y))));
}
