/*
 * Bundles effects that are paid for and aimed together. The cost grows as effects are added; use
 * takes the mana first, then gathers the targets once and passes that one list to the effects in
 * the order they were added.
 */
#include "rules/Skill.h"

#include "core/InvalidArgumentException.h"
#include "core/Localization.h"
#include "rules/Entity.h"
#include "rules/Truncate.h"
#include "rules/Battle.h"

Skill::Skill(BattleEnums::Target target) : cost(0.0f), target(target) {}

Skill::~Skill() = default;

void Skill::addEffect(Effect* effect) {
    effects.emplace_back(effect);
    cost = cost + effect->getCost();
}

BattleEnums::Target Skill::getTarget() const {
    return target;
}

float Skill::getCost() const {
    return cost;
}

std::string Skill::getName() const {
    return effects.empty() ? "Test-Skill" : effects.front()->getName();
}

std::string Skill::getDescription() const {
    std::string text = Localization::getInstance().get("effect.target." +
                                                       std::to_string(static_cast<int>(target)));
    for (const auto& effect : effects) {
        text += " " + effect->getDescription();
    }
    return text;
}

const std::vector<std::unique_ptr<Effect>>& Skill::getEffects() const {
    return effects;
}

// The kind passed in decides who is reached, not the skill's own target. A cost of 10.9 takes 10
// mana.
void Skill::use(Entity* user, BattleEnums::Target kind, Entity* chosen) {
    if (!user->consumeMana(truncateToInt(cost))) {
        return;
    }
    std::vector<Entity*> targets = collectTargets(user, kind, chosen);
    for (const auto& effect : effects) {
        effect->apply(user, &targets);
    }
}

std::vector<Entity*> Skill::collectTargets(Entity* user, BattleEnums::Target kind,
                                           Entity* chosen) const {
    switch (kind) {
    case BattleEnums::SingleAlly:
    case BattleEnums::SingleEnemy:
        if (chosen == nullptr) {
            throw InvalidArgumentException("Targeted Entity cannot be null");
        }
        return {chosen};
    case BattleEnums::Self:
        return {user};
    case BattleEnums::AllAllies:
    case BattleEnums::AllEnemies:
    case BattleEnums::Everyone:
        break;
    default:
        // An unknown kind reaches nobody; the effects are still applied, to an empty list.
        return {};
    }
    std::vector<Entity*> reached;
    for (Entity* candidate : Battle::getActiveParticipants()) {
        // Sides are seen from the user: when an enemy uses AllAllies, its own team is reached.
        const bool sameTeam = candidate->getTeamId() == user->getTeamId();
        // For AllAllies the right-hand comparison is true and the same team is wanted; for
        // AllEnemies it is false and the other team is. Everyone skips the test.
        if (kind == BattleEnums::Everyone || sameTeam == (kind == BattleEnums::AllAllies)) {
            reached.push_back(candidate);
        }
    }
    return reached;
}
