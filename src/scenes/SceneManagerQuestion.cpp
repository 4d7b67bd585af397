/*
 * Lays a panel, the question and a menu of two options in the middle of the target, and sends
 * every way out, Cancel included, through answer. That sets the closed flag which isFinished
 * reports, while updates only pass input to the menu.
 */
#include "scenes/SceneManagerQuestion.h"

#include "scenegraph/DrawableNode.h"
#include "scenegraph/MenuNode.h"
#include "scenes/NoteBox.h"

#include <SFML/Graphics/RectangleShape.hpp>

#include <memory>
#include <utility>

namespace {

const sf::Color parchment(232, 214, 170);
const sf::Color ink(60, 40, 20);
const int panelWidth = 480;
const int panelHeight = 200;
const unsigned questionSize = 20;
const int answerSize = 28;

} // namespace

SceneManagerQuestion::SceneManagerQuestion(sf::RenderTarget* target, int width, int height,
                                           const std::string& question, const std::string& act,
                                           const std::string& keep, std::function<void()> onAct)
    : SceneManager(target, width, height), onAct(std::move(onAct)) {
    // Whole-number division keeps the panel on whole pixels: a width of 640 gives a left edge of
    // 80.
    const float left = static_cast<float>((width - panelWidth) / 2);
    const float top = static_cast<float>((height - panelHeight) / 2);
    auto* panel = new sf::RectangleShape(sf::Vector2f(panelWidth, panelHeight));
    panel->setPosition(left, top);
    panel->setFillColor(parchment);
    panel->setOutlineColor(ink);
    panel->setOutlineThickness(3.f);
    getGuiRoot()->addChild(std::make_unique<DrawableNode>(panel));

    auto* text = getGuiRoot()->addChild(std::make_unique<NoteBox>(panelWidth - 32, questionSize));
    text->setText(question, sf::Color::White);
    text->translate(left + 16.f, top + 16.f);

    auto* menu = getGuiRoot()->addChild(std::make_unique<MenuNode>(panelWidth - 32));
    setMenu(menu);
    menu->AddOption(
        act, [this] { answer(0); }, true);
    menu->AddOption(
        keep, [this] { answer(1); }, true);
    menu->setCancelable(true);
    menu->setCancelCallback([this] { answer(1); });
    menu->setTextColor(ink);
    menu->setBackgroundColor(sf::Color::Transparent);
    menu->setOutlineColor(sf::Color::Transparent);
    menu->setCursorColor(sf::Color(180, 140, 90));
    menu->setCharacterSize(answerSize);
    // Both options must be in the menu before this moves the cursor off the first.
    menu->moveDown();
    // The menu sits below the question's height, so the text must be set first: with top 140 and a
    // text 48 high it starts at 220.
    menu->translate(left + 16.f, top + 16.f + text->getHeight() + 16.f);
}

SceneManagerQuestion::~SceneManagerQuestion() = default;

bool SceneManagerQuestion::isFinished() {
    return closed;
}

bool SceneManagerQuestion::waitsForKeys() {
    return true;
}

bool SceneManagerQuestion::isTransparent() {
    return true;
}

bool SceneManagerQuestion::pausesSceneBelow() {
    return true;
}

void SceneManagerQuestion::answer(int choice) {
    // Only the first answer counts, so the action cannot run twice.
    if (closed) {
        return;
    }
    // Set before the action runs, so a call back into answer from onAct returns at once. An empty
    // onAct just closes the question.
    closed = true;
    if (choice == 0 && onAct) {
        onAct();
    }
}

void SceneManagerQuestion::onUpdate() {
    getMenu()->handleInput();
}
