/*
 * Gives battle AIs their random choice of a living target. The candidates and the draw both come
 * through Battle's static functions, so a running battle with its own source decides the outcome.
 */
#include "rules/AIBase.h"

#include "core/InvalidArgumentException.h"
#include "rules/Battle.h"
#include "rules/Entity.h"

#include <string>
#include <vector>

AIBase::AIBase(Entity* owner) : owner(owner) {}

AIBase::~AIBase() = default;

Entity* AIBase::findRandomEntity(int teamId, bool otherTeams) {
    std::vector<Entity*> qualifying;
    for (Entity* candidate : Battle::getActiveParticipants()) {
        const bool sameTeam = candidate->getTeamId() == teamId;
        if (!candidate->isDead() && sameTeam != otherTeams) {
            qualifying.push_back(candidate);
        }
    }
    if (qualifying.empty()) {
        throw InvalidArgumentException(std::string("No Entity found ") +
                                       (otherTeams ? "without" : "with") +
                                       " TeamId: " + std::to_string(teamId));
    }
    // The list is not empty here, so the modulo is defined; a draw of 7 among three gives index 1.
    return qualifying[static_cast<std::size_t>(Battle::drawRandom()) % qualifying.size()];
}

Entity* AIBase::getOwner() {
    return owner;
}
