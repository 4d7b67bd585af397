/*
 * Shows a single picture and reports itself finished once onUpdate has seen a fresh Confirm press;
 * the press sets a flag that isFinished hands on.
 */
#include "scenes/SceneManagerGameOver.h"

#include "core/GameController.h"
#include "core/TextureList.h"
#include "scenegraph/DrawableNode.h"

#include <SFML/Graphics/Sprite.hpp>

SceneManagerGameOver::SceneManagerGameOver(sf::RenderTarget* target, int width, int height,
                                           int picture)
    : SceneManager(target, width, height), picture(picture), confirmed(false),
      confirm(KeyAction::Confirm) {
    getGuiRoot()->addChild(
        std::make_unique<DrawableNode>(new sf::Sprite(*TextureList::getTexture(picture))));
}

// The texture id doubles as the outcome, so a picture other than Victory counts as a defeat here.
bool SceneManagerGameOver::isVictory() const {
    return picture == TextureId::Victory;
}

SceneManagerGameOver::~SceneManagerGameOver() = default;

bool SceneManagerGameOver::isFinished() {
    return confirmed;
}

void SceneManagerGameOver::onUpdate() {
    if (confirm.isPressed(GameController::getInstance().getKeyLatch())) {
        confirmed = true;
    }
}
