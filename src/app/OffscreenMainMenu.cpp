/*
 * Hands the menu's quit on to the function given at construction, which must not be empty, as
 * calling an empty std::function throws.
 */
#include "app/OffscreenMainMenu.h"

#include <utility>

OffscreenMainMenu::OffscreenMainMenu(sf::RenderTarget* target, int width, int height,
                                     std::function<void()> onQuit)
    : SceneManagerMainMenu(target, width, height), onQuit(std::move(onQuit)) {}

OffscreenMainMenu::~OffscreenMainMenu() = default;

void OffscreenMainMenu::quit() {
    onQuit();
}
