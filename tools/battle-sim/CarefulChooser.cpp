/*
 * Ranks the current fighter's options by one number, the health they would take or give back, and
 * carries out the highest. Control starts in act, which asks choose for a skill and a target;
 * choose begins with a plain attack on the weakest living enemy and lets an affordable skill
 * replace it only with a higher value. A skill is weighed by finding the fighters it would reach
 * and adding up its effects on them. Weighing and acting pick targets with the same helpers, so
 * the fighter weighed is the fighter aimed at.
 */
#include "CarefulChooser.h"

#include "rules/BattleModel.h"
#include "rules/Effect.h"
#include "rules/EffectFactory.h"
#include "rules/Entity.h"
#include "rules/PartyMember.h"
#include "rules/Skill.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace BattleEnums;

const int physicalDamageKind = 5;
const double healingBelow = 0.4;
const double healingWeight = 2.0;

// Keeps the order of the fighters, which settles ties later: min_element returns the first of
// several equal ones.
std::vector<Entity*> living(const std::vector<Entity*>& fighters) {
    std::vector<Entity*> standing;
    std::copy_if(fighters.begin(), fighters.end(), std::back_inserter(standing),
                 [](const Entity* fighter) { return !fighter->isDead(); });
    return standing;
}

std::vector<Entity*> livingAllies(const BattleModel& battle) {
    const std::vector<PartyMember*>& formation = battle.getFormation();
    return living(std::vector<Entity*>(formation.begin(), formation.end()));
}

// Null when no enemy is left standing.
Entity* weakestEnemy(const BattleModel& battle) {
    const std::vector<Entity*> enemies = living(battle.getEnemies());
    const auto weakest =
        std::min_element(enemies.begin(), enemies.end(), [](const Entity* a, const Entity* b) {
            return a->getHealth() < b->getHealth();
        });
    return weakest == enemies.end() ? nullptr : *weakest;
}

// Compares shares of health, not points: an ally at 30 of 100 (0.3) is worse off than one at 20 of
// 40 (0.5).
Entity* worstOffAlly(const BattleModel& battle) {
    const std::vector<Entity*> allies = livingAllies(battle);
    const auto worst =
        std::min_element(allies.begin(), allies.end(), [](const Entity* a, const Entity* b) {
            return a->getHealthRatio() < b->getHealthRatio();
        });
    return worst == allies.end() ? nullptr : *worst;
}

// Whom the skill would reach if used now with the careful choice of target.
std::vector<Entity*> reached(const Skill& skill, Entity& user, const BattleModel& battle) {
    // A target kind without a case reaches nobody, so such a skill is worth only what its Self
    // effects bring.
    switch (skill.getTarget()) {
    case SingleEnemy:
        if (Entity* enemy = weakestEnemy(battle)) {
            return {enemy};
        }
        return {};
    case SingleAlly:
        if (Entity* ally = worstOffAlly(battle)) {
            return {ally};
        }
        return {};
    case Self:
        return {&user};
    case AllEnemies:
        return living(battle.getEnemies());
    case AllAllies:
        return livingAllies(battle);
    default:
        return {};
    }
}

// Strength 20 with an effect value of 10 against a defense of 25 gives 30 / 5 = 6, but only 4 if
// the target has 4 health left. The effect must have at least one value, because at(0) throws on
// an empty list.
double damageOf(const Effect& effect, Entity& user, const Entity& target) {
    const EffectFactory& kind = *effect.getFactory();
    const bool physical = kind.getId() == physicalDamageKind;
    const double strength = (physical ? user.getAttribute(Strength) : user.getAttribute(Magic)) +
                            static_cast<double>(effect.getValues().at(0));
    const int defense = target.getAttribute(physical ? Defense : MagicDefense);
    // A defense below 1 counts as 1, which keeps the root and the division defined.
    double damage = strength / std::sqrt(static_cast<double>(std::max(defense, 1)));
    // Damage factors multiply, so types with factors 2.0 and 0.5 cancel out; the physical kind
    // skips them. The loop needs the attack types from Physical to Element4 to be consecutive.
    for (int type = Physical; type <= Element4; ++type) {
        if (!physical && kind.hasAttackType(type)) {
            damage *= target.getDamageFactor(static_cast<AttackType>(type));
        }
    }
    return std::min(damage, static_cast<double>(target.getHealth()));
}

// At exactly 40 % a heal is already worth nothing. Below that only missing health counts: a heal
// of 50 on a target at 70 below its maximum weighs 2 * 50 = 100, and with 20 missing it would
// weigh 40.
double healingOf(const Effect& effect, const Entity& target) {
    if (target.getHealthRatio() >= healingBelow) {
        return 0.0;
    }
    const double missing = target.getAttribute(MaxHealth) - target.getHealth();
    return healingWeight * std::min(static_cast<double>(effect.getValues().at(0)), missing);
}

double weighEffect(const Effect& effect, Entity& user, const std::vector<Entity*>& targets) {
    const EffectFactory& kind = *effect.getFactory();
    double value = 0.0;
    for (const Entity* target : targets) {
        // Damage is tested first, so an effect that both damages and heals is weighed by its
        // damage alone. One that does neither adds 0.
        if (kind.hasEffectType(Damage)) {
            value += damageOf(effect, user, *target);
        } else if (kind.hasEffectType(Heal)) {
            value += healingOf(effect, *target);
        }
    }
    return value;
}

} // namespace

// Values add up over the targets, so a skill taking 6 from each of two enemies (12) beats one
// taking 9 from a single enemy.
double CarefulChooser::weigh(const Skill& skill, Entity& user, const BattleModel& battle) {
    const std::vector<Entity*> targets = reached(skill, user, battle);
    double value = 0.0;
    for (const auto& effect : skill.getEffects()) {
        // A Self effect reaches its user whatever the skill aims at.
        const std::vector<Entity*> own = {&user};
        value += weighEffect(*effect, user, effect->getTarget() == Self ? own : targets);
    }
    return value;
}

// Uses the same root and the same cap as damageOf, so that attacks and skills can be compared
// directly: Strength 12 against Defense 9 takes 12 / 3 = 4.
double CarefulChooser::weighAttack(Entity& user, const Entity& target) {
    const int defense = std::max(target.getAttribute(Defense), 1);
    const double damage = user.getAttribute(Strength) / std::sqrt(static_cast<double>(defense));
    return std::min(damage, static_cast<double>(target.getHealth()));
}

CarefulChooser::Choice CarefulChooser::choose(const BattleModel& battle) {
    Entity* user = battle.getCurrentEntity();
    Entity* enemy = weakestEnemy(battle);
    // With no fighter or no living enemy both fields stay null, and act then merely finishes the
    // turn.
    if (user == nullptr || enemy == nullptr) {
        return {};
    }
    Choice best{nullptr, enemy};
    double bestValue = weighAttack(*user, *enemy);
    for (const std::shared_ptr<Skill>& skill : user->getSkills()) {
        if (!BattleModel::canPayFor(*user, *skill)) {
            continue;
        }
        const double value = weigh(*skill, *user, battle);
        // The comparison is strict: on a tie the plain attack, or the skill listed earlier, stays
        // chosen, so nothing is paid for a skill that is no better.
        if (value > bestValue) {
            // A borrowed pointer, valid only as long as the user keeps the skill.
            best.skill = skill.get();
            bestValue = value;
        }
    }
    if (best.skill != nullptr) {
        const BattleEnums::Target kind = best.skill->getTarget();
        best.target = kind == SingleEnemy  ? enemy
                      : kind == SingleAlly ? worstOffAlly(battle)
                                           : nullptr;
    }
    return best;
}

void CarefulChooser::act(BattleModel& battle) {
    Entity* user = battle.getCurrentEntity();
    const Choice choice = choose(battle);
    if (user != nullptr && choice.skill != nullptr) {
        choice.skill->use(user, choice.skill->getTarget(), choice.target);
    } else if (user != nullptr && choice.target != nullptr) {
        user->basicAttack(choice.target);
    }
    // Reached on every path, even when nothing was chosen, so the battle can move on.
    battle.finishTurn();
}
