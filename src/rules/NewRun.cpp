/*
 * Puts the party together by moving in each member once its team is set, then handing over new
 * pieces as raw pointers that the inventory owns from then on.
 */
#include "rules/NewRun.h"

#include "core/DungeonConfiguration.h"
#include "rules/CharacterClass.h"
#include "rules/ItemFactory.h"
#include "rules/Party.h"
#include "rules/PartyMember.h"

std::unique_ptr<Party> NewRun::createParty() {
    auto party = std::make_unique<Party>();
    for (int i = 0; i < partySize; ++i) {
        std::unique_ptr<PartyMember> member =
            CharacterClass::getRandomCharacterClass()->createPartyMember();
        member->setTeamId(partyTeam);
        party->addMember(std::move(member));
    }
    // Each call makes a new object, so the pieces become separate inventory entries of count 1,
    // none of them worn.
    for (int i = 0; i < startingPieces; ++i) {
        party->addItem(ItemFactory::getInstance()->createEquipment(startingSlot));
    }
    return party;
}

std::unique_ptr<DungeonConfiguration> NewRun::createDungeon(int seedBase) {
    return std::make_unique<DungeonConfiguration>(dungeonDepth, seedBase);
}
