#pragma once

#include "rules/BattleEnums.h"
#include "rules/CharacterClass.h"
#include "rules/Equipment.h"
#include "rules/Party.h"
#include "rules/PartyMember.h"

#include <string>

// A party in a line, down to every base attribute and every bonus of its
// pieces, worn or not: two parties that print the same were drawn alike.
inline std::string printParty(const Party& party) {
    using namespace BattleEnums;
    std::string text;
    const auto printPiece = [&text](const Equipment& piece) {
        text += " piece " + std::to_string(piece.getSlot());
        for (int a = MaxHealth; a <= Speed; ++a) {
            text += " " + std::to_string(piece.getAttributeBonus(static_cast<Attribute>(a)));
        }
    };
    for (const PartyMember* member : party.getMembers()) {
        text += "member class " + std::to_string(member->getCharacterClass()->getId()) + " team " +
                std::to_string(member->getTeamId()) + " level " +
                std::to_string(member->getLevel());
        for (int a = MaxHealth; a <= Speed; ++a) {
            text += " " + std::to_string(member->getBaseAttribute(static_cast<Attribute>(a)));
        }
        if (const Equipment* worn = member->getEquipment(0)) {
            printPiece(*worn);
        }
        text += "; ";
    }
    for (const Party::InventoryEntry& entry : party.getInventory()) {
        if (const auto* piece = dynamic_cast<const Equipment*>(entry.second)) {
            printPiece(*piece);
        }
    }
    return text;
}
