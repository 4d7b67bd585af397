#pragma once

#include "scenes/SceneManagerMainMenu.h"

#include <functional>

// The main menu of a run drawn off screen, which has no window to close: its
// quit entry tells the program to end the run instead.
class OffscreenMainMenu : public SceneManagerMainMenu {
public:
    OffscreenMainMenu(sf::RenderTarget* target, int width, int height,
                      std::function<void()> onQuit);
    virtual ~OffscreenMainMenu();

    void quit() override;

private:
    std::function<void()> onQuit;
};
