#pragma once

#include <map>
#include <vector>

class Equipment;
class Item;

// Makes new pieces of equipment: picks an item id for the slot and gives the
// piece its random bonuses, the tables of its skill generator and its skills.
class ItemFactory {
public:
    // Created on the first call; never destroyed.
    static ItemFactory* getInstance();

    virtual ~ItemFactory();

    // The Item part of a new Equipment, owned by the caller. A slot without
    // item ids throws std::out_of_range; an id without configuration throws
    // GenericException.
    Item* createEquipment(int slot);

private:
    ItemFactory();

    static void configureItem1(Equipment& equipment);

    std::map<int, std::vector<int>> itemIdsBySlot;
};
