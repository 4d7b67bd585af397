/*
 * Checks the menu that the base scene brings along: its first state, its place in the drawing
 * order and how a sub menu takes over the keys. A small scene opens up the protected accessors and
 * passes input to its menu on every update. The drawing tests call draw on a scene of their own
 * and read pixels, while the sub-menu test pushes the scene so that taps reach it through the
 * controller.
 */
#include "scenegraph/DrawableNode.h"
#include "scenes/SceneManager.h"
#include "support/ScriptedGame.h"

#include <gtest/gtest.h>

#include <SFML/Graphics/RectangleShape.hpp>

#include <string>
#include <vector>

namespace {

// A scene whose menu takes the keys every frame.
class MenuScene : public SceneManager {
public:
    explicit MenuScene(sf::RenderTarget* target) : SceneManager(target, 640, 480) {}

    using SceneManager::getBarsRoot;
    using SceneManager::getMenu;

protected:
    void onUpdate() override { getMenu()->handleInput(); }
};

using SceneManagerMenu = ScriptedGame;

TEST_F(SceneManagerMenu, MenuStartsHiddenAndEmptyAtTheSceneWidth) {
    MenuScene scene(&target);
    MenuNode* menu = scene.getMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(menu->getOptionCount(), 0u);

    // The target is cleared to black first, so a pixel of another colour could only come from the
    // hidden menu.
    target.clear(sf::Color::Black);
    scene.draw();
    const sf::Image image = frame();
    EXPECT_EQ(image.getPixel(5, 0), sf::Color::Black) << "not even the outline of its box";
}

TEST_F(SceneManagerMenu, BarsAreDrawnOverTheMenu) {
    MenuScene scene(&target);
    MenuNode* menu = scene.getMenu();
    menu->AddOption(
        "option", [] {}, true);
    // A scene's menu starts hidden; without this the blue pixel checked below would not be drawn.
    menu->setVisibility(true);
    // The bar covers only the top left 10 by 10 pixels. There it must hide the menu, while x = 635
    // is far outside it and shows the menu reaching across the 640 wide scene.
    auto* bar = new sf::RectangleShape(sf::Vector2f(10.f, 10.f));
    bar->setFillColor(sf::Color::Red);
    scene.getBarsRoot()->addChild(std::make_unique<DrawableNode>(bar));

    target.clear(sf::Color::Black);
    scene.draw();
    const sf::Image image = frame();
    EXPECT_EQ(image.getPixel(5, 5), sf::Color::Red);
    EXPECT_EQ(image.getPixel(635, 5), sf::Color::Blue) << "the menu is as wide as the scene";
}

// Both menus hold two options, so the same taps tell them apart: Down and Space give "ice" while
// the sub menu is open and "b" once it is gone.
TEST_F(SceneManagerMenu, SubMenuTakesTheKeysUntilItIsCancelled) {
    auto* scene = pushScene<MenuScene>(&target);
    std::vector<std::string> log;
    MenuNode* menu = scene->getMenu();
    menu->setVisibility(true);
    menu->AddOption(
        "a", [&log] { log.push_back("a"); }, true);
    menu->AddOption(
        "b", [&log] { log.push_back("b"); }, true);

    auto skills = std::make_unique<MenuNode>(200);
    skills->AddOption(
        "fire", [&log] { log.push_back("fire"); }, true);
    skills->AddOption(
        "ice", [&log] { log.push_back("ice"); }, true);
    // Needed for the Delete below to close the sub menu and hand the keys back.
    skills->setCancelable(true);
    scene->addSubMenu(std::move(skills));

    tap(sf::Keyboard::Down);
    tap(sf::Keyboard::Space);
    EXPECT_EQ(log, (std::vector<std::string>{"ice"}));
    // The Down moved the sub menu's cursor alone; had it reached both menus, this would be 1.
    EXPECT_EQ(menu->getSelected(), 0u);

    tap(sf::Keyboard::Delete);
    tap(sf::Keyboard::Down);
    tap(sf::Keyboard::Space);
    EXPECT_EQ(log, (std::vector<std::string>{"ice", "b"}));
}

} // namespace
