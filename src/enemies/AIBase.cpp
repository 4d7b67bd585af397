/*
 * Picks a random living target for an enemy's AI. findRandomEntity takes the fighters from
 * battleCandidates, keeps the living ones on the wanted side of teamId and draws one of them. The
 * list is gathered afresh on each call, so deaths and party changes count at once.
 */
#include "enemies/AIBase.h"

#include "core/GameController.h"
#include "core/InvalidArgumentException.h"
#include "core/Random.h"
#include "rules/Entity.h"
#include "rules/Party.h"
#include "rules/PartyMember.h"
#include "scenes/SceneManagerBattle.h"

#include <string>
#include <vector>

namespace {

// The enemies of the active battle, then the party's formation. Without a
// battle on top (or without a party) that part of the list is empty.
std::vector<Entity*> battleCandidates() {
    std::vector<Entity*> candidates;
    GameController& controller = GameController::getInstance();
    // The cast gives null both for no active scene and for a scene of another kind, so outside a
    // battle only the formation is left.
    auto* battle = dynamic_cast<SceneManagerBattle*>(controller.getActiveScene());
    if (battle != nullptr) {
        candidates = battle->getEnemies();
    }
    if (controller.getParty() != nullptr) {
        for (PartyMember* member : controller.getParty()->getFormation()) {
            candidates.push_back(member);
        }
    }
    return candidates;
}

} // namespace

AIBase::AIBase(Entity* owner) : owner(owner) {}

AIBase::~AIBase() = default;

Entity* AIBase::findRandomEntity(int teamId, bool otherTeams) {
    std::vector<Entity*> qualifying;
    for (Entity* candidate : battleCandidates()) {
        const bool sameTeam = candidate->getTeamId() == teamId;
        // Unequal flags mean a match: with otherTeams set, a candidate of team 0 passes for teamId
        // 1; without it, only team 1 does.
        if (!candidate->isDead() && sameTeam != otherTeams) {
            qualifying.push_back(candidate);
        }
    }
    if (qualifying.empty()) {
        throw InvalidArgumentException(std::string("No Entity found ") +
                                       (otherTeams ? "without" : "with") +
                                       " TeamId: " + std::to_string(teamId));
    }
    return qualifying[static_cast<std::size_t>(Random::next()) % qualifying.size()];
}

Entity* AIBase::getOwner() {
    return owner;
}
