#pragma once

#include "core/Scene.h"
#include "scenegraph/Animation.h"
#include "scenegraph/MenuNode.h"
#include "scenegraph/Node.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/System/Vector2.hpp>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

// The base of every screen. A scene owns a world tree drawn through a camera
// centred on cameraCenter, a GUI tree drawn in window coordinates, and the
// battle animations running in it, and a command menu in the GUI tree, hidden
// until a scene uses it. The game controller updates the active scenes and
// draws the visible ones once per frame.
class SceneManager : public Scene {
public:
    SceneManager(sf::RenderTarget* target, int width, int height);
    virtual ~SceneManager();

    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Updates both trees and the animations by the frame time, then onUpdate().
    void update() override;
    void draw() override;
    // The camera moved to another pixel, an animation runs, or a tree changed
    // where it is seen: the world tree within the view, the GUI anywhere.
    bool hasVisibleChanges() override;
    // The controller pops and deletes the top scene once it reports finished.
    bool isFinished() override;
    // Opens a sub-menu of the scene's menu, which owns it and hands it the keys
    // while it is visible.
    virtual void addSubMenu(std::unique_ptr<MenuNode> subMenu);
    bool isTransparent() override;
    bool pausesSceneBelow() override;
    void setContext(const Context* context) override;

    // Takes ownership of the animation, which draws into the scene's animation
    // layer; a null animation is ignored.
    void addAnimation(Animation* animation);
    // Whether an animation the scene waits for is still running; those that
    // are not awaited do not count.
    bool hasAnimations() const;
    // How many animations run, of those awaited or of the others.
    std::size_t countAnimations(bool awaited) const;
    // Where animation parts put their sprites.
    Node* getAnimationLayer();
    // One row of health and mana bars along the bottom, a place for each
    // member the battle formation can hold, following the current party.
    void addPartyBars();

protected:
    // The scene's own per-frame logic, run at the end of update().
    virtual void onUpdate() = 0;

    // Takes ownership of the world tree's root, replacing (and deleting) any
    // earlier one; returns it.
    Node* setWorldRoot(std::unique_ptr<Node> root);
    // Hands the animation layer over to the tree that shows it; afterwards null.
    std::unique_ptr<Node> takeAnimationLayer();
    Node* getWorldRoot();
    Node* getGuiRoot();
    Node* getBarsRoot();
    MenuNode* getMenu();
    // The new menu must belong to one of the scene's trees, which owns it; the
    // menu it replaces stays where it is.
    void setMenu(MenuNode* newMenu);
    sf::RenderTarget* getRenderTarget();
    sf::Vector2f getCameraCenter() const;
    void setCameraCenter(const sf::Vector2f& center);
    int getWidth() const;
    int getHeight() const;
    // The context the scene was handed (see Scene::setContext). Throws
    // InvalidFunctionException while it has none: a scene that reaches it
    // must be pushed first.
    const Context& getContext() const;
    bool hasContext() const;
    // Hands the parts of the tree what they need of the context (the menus
    // their signals): setContext does it for both trees, and a scene that
    // adds a menu later hands it on from where it added it.
    void handOnContext(Node& tree);

    // The part of the world the camera shows, in world coordinates.
    sf::FloatRect getWorldView() const;

private:
    void updateAnimations(float dt);
    // The camera's centre as drawn: on whole pixels.
    sf::Vector2f getDrawnCameraCenter() const;

    // Before the trees, which record into them until they go.
    ChangeLog worldChanges;
    ChangeLog guiChanges;
    std::unique_ptr<Node> worldRoot;
    // Owned here until a scene attaches it to its world tree (takeAnimationLayer).
    std::unique_ptr<Node> unattachedAnimationLayer;
    Node* animationLayer;
    std::unique_ptr<Node> guiRoot;
    // Owned by the tree it is in.
    MenuNode* menu;
    Node* barsRoot;
    sf::RenderTarget* renderTarget;
    sf::Vector2f cameraCenter;
    // Where the camera stood when the scene was last drawn; none before.
    std::optional<sf::Vector2f> drawnCameraCenter;
    int width;
    int height;
    std::vector<std::unique_ptr<Animation>> animations;
    const Context* context = nullptr;
};
