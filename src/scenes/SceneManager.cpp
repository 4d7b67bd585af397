#include "scenes/SceneManager.h"

#include "core/GameController.h"

#include <SFML/Graphics/View.hpp>

#include <cmath>

SceneManager::SceneManager(sf::RenderTarget* target, int width, int height)
    : animationLayer(new Node()), guiRoot(new Node()), menu(new MenuNode(width)),
      barsRoot(new Node()), renderTarget(target),
      cameraCenter(static_cast<float>(width / 2), static_cast<float>(height / 2)), width(width),
      height(height) {
    menu->setVisibility(false);
    guiRoot->addChild(menu);
    guiRoot->addChild(barsRoot);
}

SceneManager::~SceneManager() {
    // Animations go first: their sprites live in the trees.
    animations.clear();
    if (animationLayer->getParent() == nullptr) {
        delete animationLayer;
    }
}

void SceneManager::update() {
    const float dt = GameController::getInstance().getFrameTime();
    if (worldRoot) {
        worldRoot->update(dt);
    }
    guiRoot->update(dt);
    updateAnimations(dt);
    onUpdate();
}

void SceneManager::updateAnimations(float dt) {
    for (auto it = animations.begin(); it != animations.end();) {
        (*it)->update(dt);
        if ((*it)->isFinished()) {
            it = animations.erase(it);
        } else {
            ++it;
        }
    }
}

void SceneManager::draw() {
    sf::View view = renderTarget->getDefaultView();
    view.setCenter(std::floor(cameraCenter.x), std::floor(cameraCenter.y));
    renderTarget->setView(view);
    if (worldRoot) {
        worldRoot->draw(*renderTarget, sf::Transform::Identity);
    }
    renderTarget->setView(renderTarget->getDefaultView());
    guiRoot->draw(*renderTarget, sf::Transform::Identity);
}

bool SceneManager::isFinished() {
    return false;
}

void SceneManager::addSubMenu(MenuNode* subMenu) {
    menu->addChild(subMenu);
}

bool SceneManager::isTransparent() {
    return false;
}

bool SceneManager::pausesSceneBelow() {
    return true;
}

void SceneManager::addAnimation(Animation* animation) {
    if (animation != nullptr) {
        animations.emplace_back(animation);
    }
}

Node* SceneManager::getAnimationLayer() {
    return animationLayer;
}

void SceneManager::setWorldRoot(Node* root) {
    worldRoot.reset(root);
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
    menu = newMenu;
}

sf::RenderTarget* SceneManager::getRenderTarget() {
    return renderTarget;
}

sf::Vector2f SceneManager::getCameraCenter() const {
    return cameraCenter;
}

void SceneManager::setCameraCenter(const sf::Vector2f& center) {
    cameraCenter = center;
}

int SceneManager::getWidth() const {
    return width;
}

int SceneManager::getHeight() const {
    return height;
}
