#include "rules/Party.h"

#include "core/Configuration.h"
#include "rules/Equipment.h"
#include "rules/PartyMember.h"

#include <algorithm>

namespace {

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
    for (PartyMember* member : members) {
        delete member;
    }
    for (PartyMember* member : fallen) {
        delete member;
    }
}

void Party::addMember(PartyMember* member) {
    members.push_back(member);
    if (formation.size() < maxFormationSize()) {
        formation.push_back(member);
    }
}

void Party::refresh() {
    for (auto it = members.begin(); it != members.end();) {
        if ((*it)->isDead()) {
            fallen.push_back(*it);
            it = members.erase(it);
        } else {
            ++it;
        }
    }
    const std::size_t maximum = maxFormationSize();
    if (formation.size() >= maximum || formation.size() >= members.size()) {
        return;
    }
    for (PartyMember* member : members) {
        if (formation.size() >= maximum) {
            return;
        }
        if (std::find(formation.begin(), formation.end(), member) == formation.end()) {
            formation.push_back(member);
        }
    }
}

void Party::addItem(Item* item) {
    for (InventoryEntry& entry : inventory) {
        if (entry.second == item) {
            ++entry.first;
            return;
        }
    }
    inventory.emplace_back(1, item);
}

const std::vector<PartyMember*>& Party::getMembers() const {
    return members;
}

const std::vector<PartyMember*>& Party::getFallen() const {
    return fallen;
}

const std::vector<PartyMember*>& Party::getFormation() const {
    return formation;
}

const std::vector<Party::InventoryEntry>& Party::getInventory() const {
    return inventory;
}
