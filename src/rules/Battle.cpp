#include "rules/Battle.h"

#include "core/GameController.h"
#include "core/Scene.h"
#include "rules/Party.h"
#include "rules/PartyMember.h"

Battle* Battle::getActive() {
    return dynamic_cast<Battle*>(GameController::getInstance().getActiveScene());
}

std::vector<Entity*> Battle::getActiveParticipants() {
    std::vector<Entity*> participants;
    if (Battle* battle = getActive()) {
        participants = battle->getEnemies();
    }
    if (Party* party = GameController::getInstance().getParty()) {
        const auto& formation = party->getFormation();
        participants.insert(participants.end(), formation.begin(), formation.end());
    }
    return participants;
}

Battle::~Battle() = default;
