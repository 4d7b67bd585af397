/*
 * Centres a line of text once, when built, and then waits for a triggered Confirm or Cancel; that
 * sets the flag isFinished reports.
 */
#include "scenes/SceneManagerMessage.h"

#include "core/GameController.h"
#include "scenegraph/TextNode.h"

SceneManagerMessage::SceneManagerMessage(sf::RenderTarget* target, int width, int height,
                                         const std::string& text)
    : SceneManager(target, width, height), textNode(nullptr), closed(false), text(text) {
    textNode = getGuiRoot()->addChild(std::make_unique<TextNode>(text));
    // The node is measured first and then moved by half the space left over. Halving as int keeps
    // whole pixels: a width of 640 and a text 201 wide leave 439, so x is 219.
    const sf::FloatRect bounds = textNode->getBoundingBox();
    textNode->translate(static_cast<float>(static_cast<int>(width - bounds.width) / 2),
                        static_cast<float>(static_cast<int>(height - bounds.height) / 2));
}

SceneManagerMessage::~SceneManagerMessage() = default;

const std::string& SceneManagerMessage::getText() const {
    return text;
}

bool SceneManagerMessage::isFinished() {
    return closed;
}

bool SceneManagerMessage::isTransparent() {
    return true;
}

bool SceneManagerMessage::pausesSceneBelow() {
    return true;
}

void SceneManagerMessage::onUpdate() {
    GameController& controller = GameController::getInstance();
    if (controller.isActionTriggered(KeyAction::Cancel) ||
        controller.isActionTriggered(KeyAction::Confirm)) {
        closed = true;
    }
}
