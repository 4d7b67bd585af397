#include "scenes/SceneManagerGameMenu.h"

#include "core/GameController.h"

SceneManagerGameMenu::SceneManagerGameMenu(sf::RenderTarget* target, int width, int height)
    : SceneManager(target, width, height), finished(false) {}

SceneManagerGameMenu::~SceneManagerGameMenu() = default;

bool SceneManagerGameMenu::isFinished() {
    return finished;
}

bool SceneManagerGameMenu::isTransparent() {
    return true;
}

bool SceneManagerGameMenu::pausesSceneBelow() {
    return true;
}

void SceneManagerGameMenu::onUpdate() {
    if (GameController::getInstance().isActionTriggered(KeyAction::Cancel)) {
        finished = true;
    }
}
