/*
 * Keeps the living, the fallen and the formation in step. When a member dies, refresh moves its
 * unique pointer to the fallen, so the object stays at its address and the formation's raw
 * pointers remain valid. Inventory entries stay in place while a piece is worn, which is why the
 * destructor has to ask each item who owns it at that moment.
 */
#include "rules/Party.h"

#include "core/Configuration.h"
#include "rules/Equipment.h"
#include "rules/PartyMember.h"

#include <algorithm>

namespace {

// The cast yields null for an item that is no Equipment, which therefore counts as unworn and is
// deleted by the party.
bool isWorn(Item* item) {
    const auto* piece = dynamic_cast<const Equipment*>(item);
    return piece != nullptr && piece->isEquipped();
}

std::size_t maxFormationSize() {
    return static_cast<std::size_t>(Configuration::getInstance().getMaxFormationSize());
}

} // namespace

Party::Party() = default;

Party::~Party() {
    // Before the members: whether a piece is worn is asked of a living wearer.
    for (const InventoryEntry& entry : inventory) {
        if (!isWorn(entry.second)) {
            delete entry.second;
        }
    }
    // The members go with their unique pointers, worn pieces with them.
}

PartyMember* Party::addMember(std::unique_ptr<PartyMember> member) {
    // Taken before the move, which leaves the parameter empty.
    PartyMember* added = member.get();
    members.push_back(std::move(member));
    if (formation.size() < maxFormationSize()) {
        formation.push_back(added);
    }
    return added;
}

void Party::refresh() {
    for (auto it = members.begin(); it != members.end();) {
        if ((*it)->isDead()) {
            fallen.push_back(std::move(*it));
            it = members.erase(it);
        } else {
            ++it;
        }
    }
    // The formation's size includes its dead. With two in the formation and one just moved to the
    // fallen, size 2 against one living member ends the refresh here.
    const std::size_t maximum = maxFormationSize();
    if (formation.size() >= maximum || formation.size() >= members.size()) {
        return;
    }
    for (const auto& member : members) {
        if (formation.size() >= maximum) {
            return;
        }
        if (std::find(formation.begin(), formation.end(), member.get()) == formation.end()) {
            formation.push_back(member.get());
        }
    }
}

void Party::addItem(Item* item) {
    // Compared by address, not by id: two pieces with id 1 make two entries. A second entry for
    // the same object would have the destructor delete it twice.
    for (InventoryEntry& entry : inventory) {
        if (entry.second == item) {
            ++entry.first;
            return;
        }
    }
    inventory.emplace_back(1, item);
}

namespace {

std::vector<PartyMember*> pointersTo(const std::vector<std::unique_ptr<PartyMember>>& owned) {
    std::vector<PartyMember*> pointers;
    for (const auto& member : owned) {
        pointers.push_back(member.get());
    }
    return pointers;
}

} // namespace

// The list is a copy, so a caller can go on using it after refresh has changed the members.
std::vector<PartyMember*> Party::getMembers() const {
    return pointersTo(members);
}

std::vector<PartyMember*> Party::getFallen() const {
    return pointersTo(fallen);
}

const std::vector<PartyMember*>& Party::getFormation() const {
    return formation;
}

const std::vector<Party::InventoryEntry>& Party::getInventory() const {
    return inventory;
}
