#pragma once

#include <memory>
#include <utility>
#include <vector>

class Item;
class PartyMember;

// The player's characters and what they carry.
//
// Ownership: the party owns its members, living and fallen. An item belongs
// to the inventory while it is not worn; a worn piece of equipment belongs to
// its wearer's passive-effect collection and is destroyed with the wearer.
// Putting a piece on or taking it off moves it between the two owners
// without copying. On destruction the party first deletes the inventory's
// unworn items (one entry per object, whatever its count), then its members,
// who take their worn pieces with them: each item goes exactly once.
class Party {
public:
    // How many times the same item object was added, and the item.
    using InventoryEntry = std::pair<int, Item*>;

    Party();
    virtual ~Party();

    Party(const Party&) = delete;
    Party& operator=(const Party&) = delete;

    // Joins the formation while it has room; returns the member.
    PartyMember* addMember(std::unique_ptr<PartyMember> member);
    // Moves dead members to the fallen and fills the formation from the
    // living; dead members stay in the formation.
    void refresh();
    // Takes ownership of the item while it is not worn; the same object twice
    // counts up its entry.
    void addItem(Item* item);
    // The living members in joining order.
    std::vector<PartyMember*> getMembers() const;
    // The members that died, in the order they were found dead.
    std::vector<PartyMember*> getFallen() const;
    const std::vector<PartyMember*>& getFormation() const;
    const std::vector<InventoryEntry>& getInventory() const;

private:
    std::vector<std::unique_ptr<PartyMember>> members;
    std::vector<std::unique_ptr<PartyMember>> fallen;
    // Not owning: members in battle order, the dead included.
    std::vector<PartyMember*> formation;
    std::vector<InventoryEntry> inventory;
};
