#pragma once

#include "scenegraph/MenuNode.h"
#include "scenes/SceneManagerBattle.h"

#include <SFML/Graphics/RenderTarget.hpp>

// A battle whose command menu and newest skill menu tests can look at.
class InspectableBattle : public SceneManagerBattle {
public:
    explicit InspectableBattle(sf::RenderTarget* target) : SceneManagerBattle(target, 640, 480) {}

    using SceneManagerBattle::getMenu;

    void addSubMenu(std::unique_ptr<MenuNode> subMenu) override {
        lastSubMenu = subMenu.get();
        ++subMenusOpened;
        SceneManagerBattle::addSubMenu(std::move(subMenu));
    }

    // Whether the party member on turn has the command menu in front of them.
    bool isAwaitingCommand() {
        Entity* current = getCurrentEntity();
        return current != nullptr && current->isPlayerControlled() && getMenu()->isVisible() &&
               !isSelectingTarget();
    }

    // Valid only while the skill menu is open.
    MenuNode* lastSubMenu = nullptr;
    int subMenusOpened = 0;
};
