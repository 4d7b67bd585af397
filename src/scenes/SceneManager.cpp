/*
 * Runs a scene made of two trees, a world seen through a camera and a GUI fixed to the window,
 * together with the animations playing in it. update() moves the trees and then the animations;
 * draw() paints the world first and the GUI over it. Each tree reports to its own change log, and
 * hasVisibleChanges() asks both logs, the camera and the animations whether a new frame is needed.
 * A context arrives after construction and is handed to the menus in both trees, including those
 * added later through addSubMenu(), setMenu() or setWorldRoot().
 */
#include "scenes/SceneManager.h"

#include "core/Configuration.h"
#include "core/Context.h"
#include "core/GameController.h"
#include "core/InvalidFunctionException.h"
#include "scenes/EntityBarsNode.h"

#include <SFML/Graphics/View.hpp>

#include <algorithm>
#include <cmath>

SceneManager::SceneManager(sf::RenderTarget* target, int width, int height)
    : unattachedAnimationLayer(std::make_unique<Node>()),
      animationLayer(unattachedAnimationLayer.get()), guiRoot(std::make_unique<Node>()),
      menu(nullptr), barsRoot(nullptr), renderTarget(target),
      cameraCenter(static_cast<float>(width / 2), static_cast<float>(height / 2)), width(width),
      height(height) {
    guiRoot->setChangeLog(&guiChanges);
    menu = guiRoot->addChild(std::make_unique<MenuNode>(width));
    menu->setVisibility(false);
    barsRoot = guiRoot->addChild(std::make_unique<Node>());
}

SceneManager::~SceneManager() {
    // Animations go first: their sprites live in the trees.
    animations.clear();
}

void SceneManager::update() {
    const float dt = GameController::getInstance().getFrameTime();
    if (worldRoot) {
        worldRoot->update(dt);
    }
    guiRoot->update(dt);
    updateAnimations(dt);
    // Comes last, so that a derived scene sees the trees already moved and finished animations
    // gone.
    onUpdate();
}

void SceneManager::updateAnimations(float dt) {
    for (auto it = animations.begin(); it != animations.end();) {
        (*it)->update(dt);
        if ((*it)->isFinished()) {
            // erase() returns the element after the removed one, so the iterator moves on only in
            // the other branch.
            it = animations.erase(it);
        } else {
            ++it;
        }
    }
}

void SceneManager::draw() {
    sf::View view = renderTarget->getDefaultView();
    view.setCenter(getDrawnCameraCenter());
    renderTarget->setView(view);
    if (worldRoot) {
        worldRoot->draw(*renderTarget, sf::Transform::Identity);
    }
    // Back to the default view, so that the camera does not shift the GUI.
    renderTarget->setView(renderTarget->getDefaultView());
    guiRoot->draw(*renderTarget, sf::Transform::Identity);

    // From here on the frame just painted is what hasVisibleChanges() compares with. Clearing the
    // logs after drawing also drops marks made while the trees were drawn.
    drawnCameraCenter = getDrawnCameraCenter();
    worldChanges.watch(getWorldView());
    worldChanges.clear();
    guiChanges.clear();
}

bool SceneManager::hasVisibleChanges() {
    if (worldRoot) {
        // Has to run before the logs are asked: nodes such as EntityNode mark their changes only
        // in this call.
        worldRoot->noticeChanges();
    }
    guiRoot->noticeChanges();
    // Any animation asks for a new frame, awaited or not.
    return !animations.empty() || drawnCameraCenter != getDrawnCameraCenter() ||
           worldChanges.hasChanges() || guiChanges.hasChanges();
}

sf::Vector2f SceneManager::getDrawnCameraCenter() const {
    // Whole pixels: a camera going from 100.2 to 100.7 is drawn at 100 both times and causes no
    // new frame.
    return sf::Vector2f(std::floor(cameraCenter.x), std::floor(cameraCenter.y));
}

sf::FloatRect SceneManager::getWorldView() const {
    const sf::Vector2f size = renderTarget->getDefaultView().getSize();
    // A centre of (400, 300) and a view of 800 by 600 give a rectangle starting at (0, 0).
    return sf::FloatRect(getDrawnCameraCenter() - size / 2.f, size);
}

bool SceneManager::isFinished() {
    return false;
}

void SceneManager::addSubMenu(std::unique_ptr<MenuNode> subMenu) {
    // The menu must not be null here. The new one gets its signals at once, since the context may
    // have been set long before.
    handOnContext(*menu->addChild(std::move(subMenu)));
}

void SceneManager::setContext(const Context* handed) {
    // Only the pointer is kept, so the context must outlive its use by the scene.
    context = handed;
    handOnContext(*guiRoot);
    if (worldRoot) {
        handOnContext(*worldRoot);
    }
}

void SceneManager::handOnContext(Node& tree) {
    // Without a context the menus are given null, which also takes away signals set earlier.
    GameSignals* signals = context != nullptr ? &context->signals : nullptr;
    tree.visitTree([signals](Node& node) {
        if (auto* menuNode = dynamic_cast<MenuNode*>(&node)) {
            menuNode->setSignals(signals);
        }
    });
}

const Context& SceneManager::getContext() const {
    if (context == nullptr) {
        throw InvalidFunctionException("The scene has no context: it was never pushed");
    }
    return *context;
}

bool SceneManager::hasContext() const {
    return context != nullptr;
}

bool SceneManager::isTransparent() {
    return false;
}

bool SceneManager::pausesSceneBelow() {
    return true;
}

void SceneManager::addAnimation(Animation* animation) {
    if (animation != nullptr) {
        animation->setLayer(animationLayer);
        animations.emplace_back(animation);
    }
}

bool SceneManager::hasAnimations() const {
    // Animations that nobody waits for, such as floating numbers, do not count here, though they
    // still play and are drawn.
    return countAnimations(true) > 0;
}

std::size_t SceneManager::countAnimations(bool awaited) const {
    return static_cast<std::size_t>(
        std::count_if(animations.begin(), animations.end(), [awaited](const auto& animation) {
            return animation->isAwaited() == awaited;
        }));
}

Node* SceneManager::getAnimationLayer() {
    return animationLayer;
}

void SceneManager::addPartyBars() {
    const int places = Configuration::getInstance().getMaxFormationSize();
    // Whole-number division: a width of 800 and 4 places give a step of 197, so the bars start at
    // 10, 207, 404 and 601.
    const int step = (width - 10) / places;
    Party* party = GameController::getInstance().getParty();
    for (int i = 0; i < places; ++i) {
        auto* bars = barsRoot->addChild(std::make_unique<EntityBarsNode>(i, party));
        bars->translate(static_cast<float>(10 + i * step), static_cast<float>(height - 40));
    }
}

Node* SceneManager::setWorldRoot(std::unique_ptr<Node> root) {
    // Destroys the former tree, so pointers into it must not be used afterwards. Null leaves the
    // scene without a world.
    worldRoot = std::move(root);
    if (worldRoot) {
        worldRoot->setChangeLog(&worldChanges);
        // The whole view counts as changed, because the new tree has not been drawn yet.
        worldChanges.mark(ChangeLog::everywhere());
        handOnContext(*worldRoot);
    }
    return worldRoot.get();
}

std::unique_ptr<Node> SceneManager::takeAnimationLayer() {
    // The scene gives up ownership but keeps using the node through animationLayer, so the taker
    // must keep it alive. A second call returns null.
    return std::move(unattachedAnimationLayer);
}

Node* SceneManager::getWorldRoot() {
    return worldRoot.get();
}

Node* SceneManager::getGuiRoot() {
    return guiRoot.get();
}

Node* SceneManager::getBarsRoot() {
    return barsRoot;
}

MenuNode* SceneManager::getMenu() {
    return menu;
}

void SceneManager::setMenu(MenuNode* newMenu) {
    // Only the pointer changes; the former menu stays in its tree. The new one gets the present
    // context here, but a later setContext() reaches it only if it hangs in one of the two trees.
    menu = newMenu;
    if (menu != nullptr) {
        handOnContext(*menu);
    }
}

sf::RenderTarget* SceneManager::getRenderTarget() {
    return renderTarget;
}

sf::Vector2f SceneManager::getCameraCenter() const {
    return cameraCenter;
}

void SceneManager::setCameraCenter(const sf::Vector2f& center) {
    // The fraction is kept and dropped only for drawing, so small steps still add up to a move.
    cameraCenter = center;
}

int SceneManager::getWidth() const {
    return width;
}

int SceneManager::getHeight() const {
    return height;
}
