/*
 * Gives out one item on the first trigger and shows a message on every trigger. The triggered flag
 * of the base class doubles as the opened state. Nothing here calls setDone, so the chest remains
 * as an event after it has been emptied.
 */
#include "dungeon/MapEventChest.h"

#include "core/GameController.h"
#include "core/Localization.h"
#include "core/Scene.h"
#include "core/SceneFactory.h"
#include "rules/Item.h"
#include "rules/ItemFactory.h"
#include "rules/Party.h"

#include <iostream>
#include <memory>

MapEventChest::MapEventChest(int x, int y) : MapEventTile(true, x, y, false) {}

MapEventChest::~MapEventChest() = default;

void MapEventChest::trigger() {
    GameController& controller = GameController::getInstance();
    if (isTriggered()) {
        controller.pushScene(controller.getSceneFactory().createMessage(
            Localization::getInstance().get("chest.empty")));
        return;
    }
    // Set before anything is handed out, so a later call takes the branch above and neither the
    // item nor the callback comes twice.
    MapEvent::trigger();
    std::unique_ptr<Item> item(ItemFactory::getInstance()->createEquipment(0));
    // The name is copied out while this method still owns the item; release below gives the item
    // to the party. Without a party the unique_ptr deletes it, and the message still appears.
    const std::string name = Localization::getInstance().get(item->getName());
    Party* party = controller.getParty();
    if (party != nullptr) {
        party->addItem(item.release());
    }
    std::cout << "Got Item" << std::endl;
    announce(GameSignal::ChestOpened);
    if (onOpened) {
        onOpened();
    }
    const std::string text = Localization::getInstance().getFormatted(
        "chest.receive_item", std::vector<std::string>{name});
    controller.pushScene(controller.getSceneFactory().createMessage(text));
}

bool MapEventChest::isOpened() const {
    return isTriggered();
}

void MapEventChest::setOnOpened(std::function<void()> callback) {
    onOpened = std::move(callback);
}
