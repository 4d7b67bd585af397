/*
 * Plays one turn from a single draw for the action and, where one fighter is aimed at, a second
 * draw for the target.
 */
#include "rules/AIRandom.h"

#include "rules/Battle.h"
#include "rules/Entity.h"
#include "rules/Skill.h"

#include <memory>

AIRandom::AIRandom(Entity* owner) : AIBase(owner) {}

AIRandom::~AIRandom() = default;

void AIRandom::act() {
    Entity* owner = getOwner();
    const std::size_t skillCount = owner->getSkills().size();
    // The extra slot stands for the plain attack: with two skills, 0 and 1 pick a skill and 2
    // attacks.
    const std::size_t choice = static_cast<std::size_t>(Battle::drawRandom()) % (skillCount + 1);
    if (choice == skillCount) {
        owner->basicAttack(findRandomEntity(owner->getTeamId(), true));
        return;
    }
    // Held here so that the skill outlives its own use.
    const std::shared_ptr<Skill> skill = owner->getSkills()[choice];
    const BattleEnums::Target kind = skill->getTarget();
    // Stays null for group, self and untargeted skills, for which no target is drawn.
    Entity* target = nullptr;
    if (kind == BattleEnums::SingleEnemy) {
        target = findRandomEntity(owner->getTeamId(), true);
    } else if (kind == BattleEnums::SingleAlly) {
        target = findRandomEntity(owner->getTeamId(), false);
    }
    skill->use(owner, kind, target);
}
