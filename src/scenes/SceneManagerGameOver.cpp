#include "scenes/SceneManagerGameOver.h"

#include "core/Configuration.h"
#include "core/GameController.h"
#include "core/TextureList.h"
#include "scenegraph/DrawableNode.h"

#include <SFML/Graphics/Sprite.hpp>

SceneManagerGameOver::SceneManagerGameOver(sf::RenderTarget* target, int width, int height)
    : SceneManager(target, width, height), confirmed(false) {
    getGuiRoot()->addChild(std::make_unique<DrawableNode>(
        new sf::Sprite(*TextureList::getTexture(TextureId::GameOver))));
}

SceneManagerGameOver::~SceneManagerGameOver() = default;

bool SceneManagerGameOver::isFinished() {
    return confirmed;
}

void SceneManagerGameOver::onUpdate() {
    const sf::Keyboard::Key confirm = Configuration::getInstance().getKey(KeyAction::Confirm);
    if (GameController::getInstance().isKeyPressed(confirm)) {
        confirmed = true;
    }
}
