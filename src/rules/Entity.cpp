/*
 * Keeps the state of a fighter and carries out what happens to it in battle. Attributes and damage
 * factors are not cached: each query runs the base value through the passive effects in priority
 * order, so adding or removing an effect counts at once. An attack passes the attacker's effects,
 * then the target's effects, defense and damage factors, before it lowers health and is reported
 * to the battle. Whenever an effect leaves, health and mana are cut back to the new maximums,
 * which has to happen after it is out of the collection.
 */
#include "rules/Entity.h"

#include "core/TextureList.h"
#include "rules/AIRandom.h"
#include "rules/Battle.h"
#include "rules/PassiveEffect.h"
#include "rules/Skill.h"
#include "rules/Truncate.h"

#include <algorithm>
#include <cmath>

namespace {

// The element an attack carries, for whoever shows or sounds the hit.
BattleEnums::AttackType mainTypeOf(const Attack& attack) {
    // The first type other than Physical in iteration order wins; an attack with no such type
    // counts as Physical.
    for (BattleEnums::AttackType type : attack.attackTypes) {
        if (type != BattleEnums::Physical) {
            return type;
        }
    }
    return BattleEnums::Physical;
}

int kindOf(const IPassiveEffect& effect) {
    // Effects of other classes have no kind or duration to ask for, so the battle is told 0 for
    // both.
    const auto* timed = dynamic_cast<const PassiveEffect*>(&effect);
    return timed != nullptr ? timed->getKind() : 0;
}

int turnsOf(const IPassiveEffect& effect) {
    const auto* timed = dynamic_cast<const PassiveEffect*>(&effect);
    return timed != nullptr ? timed->getRemainingDuration() : 0;
}

} // namespace

// Health starts at 0, so a new entity counts as dead until setAttribute gives it a MaxHealth.
Entity::Entity(int experienceReward)
    : experienceReward(experienceReward), health(0), mana(0), actionTimer(1.0f),
      playerControlled(0), ai(new AIRandom(this)), teamId(-1), sprite(new sf::Sprite()),
      frameCount(1), node(nullptr), textureId(TextureId::Rogue), textureLoaded(false) {
    // Both loops step through the enum by number and rely on its values running without gaps
    // between the two ends.
    for (int a = BattleEnums::MaxHealth; a <= BattleEnums::Speed; ++a) {
        baseAttributes[static_cast<BattleEnums::Attribute>(a)] = 0;
    }
    for (int t = BattleEnums::Physical; t <= BattleEnums::Element4; ++t) {
        damageFactors[static_cast<BattleEnums::AttackType>(t)] = 1.0f;
    }
}

Entity::~Entity() = default;

void Entity::onDeath() {}

bool Entity::isPlayerControlled() {
    return playerControlled != 0;
}

std::string Entity::getName() {
    return "Entity";
}

int Entity::getAttribute(BattleEnums::Attribute attribute) const {
    float value = static_cast<float>(getBaseAttribute(attribute));
    for (const auto& entry : passiveEffects) {
        // Order matters, and fractions are kept until the end: a bonus of 5 followed by a factor
        // of 1.5 turns 10 into 22.5, returned as 22, while the reverse order gives 20.
        value = entry.second->modifyAttribute(value, attribute);
    }
    return truncateToInt(value);
}

int Entity::getBaseAttribute(BattleEnums::Attribute attribute) const {
    const auto found = baseAttributes.find(attribute);
    return found == baseAttributes.end() ? 0 : found->second;
}

void Entity::setAttribute(BattleEnums::Attribute attribute, int value) {
    baseAttributes[attribute] = value;
    if (attribute == BattleEnums::MaxHealth) {
        // The fill takes the plain base value, so with an effect that raises MaxHealth the entity
        // ends up below its effective maximum.
        health = value;
    } else if (attribute == BattleEnums::MaxMana) {
        mana = value;
    }
}

void Entity::setAttributes(int maxHealth, int maxMana, int strength, int magic, int defense,
                           int magicDefense, int speed) {
    setAttribute(BattleEnums::MaxHealth, maxHealth);
    setAttribute(BattleEnums::MaxMana, maxMana);
    setAttribute(BattleEnums::Strength, strength);
    setAttribute(BattleEnums::Magic, magic);
    setAttribute(BattleEnums::Defense, defense);
    setAttribute(BattleEnums::MagicDefense, magicDefense);
    setAttribute(BattleEnums::Speed, speed);
}

float Entity::getDamageFactor(BattleEnums::AttackType type) const {
    const auto found = damageFactors.find(type);
    float factor = found == damageFactors.end() ? 1.0f : found->second;
    for (const auto& entry : passiveEffects) {
        factor = entry.second->modifyDamageFactor(factor, type);
    }
    return factor;
}

int Entity::getHealth() const {
    return health;
}

int Entity::getMana() const {
    return mana;
}

void Entity::heal(int amount) {
    if (health <= 0) {
        return;
    }
    // In 64 bits, so that a large amount cannot overflow on its way to the cap.
    const long long raised = static_cast<long long>(health) + amount;
    const int before = health;
    health = static_cast<int>(std::min<long long>(raised, getAttribute(BattleEnums::MaxHealth)));
    // Reports what was really gained, not what was asked for: 20 points at 95 of 100 health are
    // reported as 5.
    Battle::report(BattleEvents::Heal{this, std::max(health - before, 0)});
}

void Entity::restoreMana(int amount) {
    const long long raised = static_cast<long long>(mana) + amount;
    mana = static_cast<int>(std::min<long long>(raised, getAttribute(BattleEnums::MaxMana)));
}

bool Entity::consumeMana(int cost) {
    if (mana < cost) {
        return false;
    }
    mana -= cost;
    return true;
}

bool Entity::isDead() const {
    return health <= 0;
}

float Entity::getHealthRatio() const {
    const int maximum = getAttribute(BattleEnums::MaxHealth);
    return maximum == 0 ? 0.0f : static_cast<float>(health) / static_cast<float>(maximum);
}

float Entity::getManaRatio() const {
    const int maximum = getAttribute(BattleEnums::MaxMana);
    return maximum == 0 ? 0.0f : static_cast<float>(mana) / static_cast<float>(maximum);
}

void Entity::receiveAttack(Attack& attack, Entity* attacker) {
    for (auto& entry : passiveEffects) {
        // Runs before anything is calculated, because an effect may change the attack it is
        // handed, including the fields read below.
        entry.second->modifyIncomingAttack(attack, this, attacker);
    }
    const int defense = attack.physical ? getAttribute(BattleEnums::Defense)
                                        : getAttribute(BattleEnums::MagicDefense);
    // Damage falls with the square root of defense: strength 50 does 10 against defense 25 and 5
    // against defense 100.
    float damage = static_cast<float>(attack.strength) / std::sqrt(static_cast<float>(defense));
    for (BattleEnums::AttackType type : attack.attackTypes) {
        // The factors of several types multiply: 1.5 and 0.5 together turn 10 damage into 7.5.
        damage = damage * getDamageFactor(type);
    }
    // Strength 0 against defense 0 (or a negative defense) has no damage value at all.
    if (std::isnan(damage)) {
        damage = 0.0f;
    }
    // Decided in floating point: against defense 0 the damage is infinite.
    // A remainder below 1 truncates to 0 or less.
    const float remaining = static_cast<float>(health) - damage;
    const int before = health;
    // Must be read before health changes, since it separates the blow that fells the fighter from
    // later hits on a dead one.
    const bool wasStanding = !isDead();
    // With 30 health and 7.5 damage, 22.5 remains and becomes 22, so 8 points are lost. Testing
    // the remainder first also keeps an infinite value away from the conversion to int.
    health = remaining < 1.0f ? 0 : truncateToInt(remaining);
    Battle::report(BattleEvents::Hit{this, attacker, std::max(before - health, 0),
                                     mainTypeOf(attack), attack.physical});
    if (health == 0) {
        if (wasStanding) {
            Battle::report(BattleEvents::FighterFalls{this});
        }
        onDeath();
    }
}

void Entity::attack(Entity* target, Attack& attack) {
    for (auto& entry : passiveEffects) {
        // The caller's Attack is changed in place, so reusing it for a second target would apply
        // these effects twice.
        entry.second->modifyOutgoingAttack(attack, target, this);
    }
    target->receiveAttack(attack, this);
}

void Entity::basicAttack(Entity* target) {
    // Without an active battle the animation is skipped and the attack still takes place.
    if (Battle* battle = Battle::getActive()) {
        battle->showAnimation(0, target);
    }
    Attack plain(getAttribute(BattleEnums::Strength), true);
    attack(target, plain);
}

void Entity::addSkill(Skill* skill) {
    skills.emplace_back(skill);
    Battle::report(BattleEvents::SkillLearned{this, skill});
}

void Entity::addSkill(std::shared_ptr<Skill> skill) {
    skills.push_back(std::move(skill));
    // The parameter is empty after the move, so the pointer has to come from the stored element.
    Battle::report(BattleEvents::SkillLearned{this, skills.back().get()});
}

const std::vector<std::shared_ptr<Skill>>& Entity::getSkills() const {
    return skills;
}

void Entity::addPassiveEffect(IPassiveEffect* effect) {
    // A multimap inserts at the end of the range of equal keys.
    passiveEffects.emplace(effect->getPriority(), std::unique_ptr<IPassiveEffect>(effect));
    // Called once the effect is already in the collection, so attribute queries made from here on
    // include it.
    effect->onAdded();
    Battle::report(BattleEvents::EffectApplied{this, effect, kindOf(*effect), turnsOf(*effect)});
}

const Entity::PassiveEffects& Entity::getPassiveEffects() const {
    return passiveEffects;
}

float Entity::advanceTime(float elapsed) {
    actionTimer -= static_cast<float>(getAttribute(BattleEnums::Speed)) * elapsed;
    return actionTimer;
}

// The time until the timer reaches 0 at the current Speed: a timer of 1.0 and Speed 20 give 0.05,
// and advanceTime with 0.05 then brings it to 0.
float Entity::getTimeToTurn() const {
    return actionTimer / static_cast<float>(getAttribute(BattleEnums::Speed));
}

void Entity::endTurn() {
    // Added rather than reset, so that an overshoot carries over: a timer at -0.1 continues at
    // 0.9.
    actionTimer += 1.0f;
    for (auto it = passiveEffects.begin(); it != passiveEffects.end();) {
        it->second->onTurnEnd();
        // Erasing invalidates the iterator, so the loop goes on from the one returned. The effect
        // has counted this turn before it is asked whether it is still active.
        it = it->second->isActive() ? std::next(it) : erasePassiveEffect(it);
    }
}

void Entity::takeAITurn(Battle* battle) {
    // For a player-controlled entity neither the action nor the end of the turn happens here.
    if (isPlayerControlled()) {
        return;
    }
    letAIAct();
    if (battle != nullptr) {
        battle->finishTurn();
    }
}

void Entity::letAIAct() {
    ai->act();
}

int Entity::getTeamId() const {
    return teamId;
}

void Entity::setTeamId(int id) {
    teamId = id;
}

sf::Sprite* Entity::getSprite() {
    loadTexture();
    return sprite.get();
}

void Entity::setTexture(int id) {
    textureId = id;
    textureLoaded = false;
}

// The picture is loaded when it is first needed for drawing, so that the
// rules can make and fight entities without a graphics context.
void Entity::loadTexture() {
    if (textureLoaded) {
        return;
    }
    Texture* texture = TextureList::getTexture(textureId);
    sprite->setTexture(*texture, false);
    frameCount = texture->getFrameCount();
    textureLoaded = true;
}

int Entity::getFrameCount() {
    // The frame count is only known from the texture; before loading it is a placeholder of 1.
    loadTexture();
    return frameCount;
}

void Entity::setNode(Node* newNode) {
    node = newNode;
}

Node* Entity::getNode() {
    return node;
}

int Entity::getExperienceReward() const {
    return experienceReward;
}

void Entity::setPlayerControlled(bool controlled) {
    playerControlled = controlled ? 1 : 0;
}

void Entity::addToBaseAttribute(BattleEnums::Attribute attribute, int amount) {
    baseAttributes[attribute] += amount;
}

IPassiveEffect* Entity::removePassiveEffect(IPassiveEffect* effect) {
    for (auto it = passiveEffects.begin(); it != passiveEffects.end(); ++it) {
        if (it->second.get() == effect) {
            // Released before the entry is erased, as the unique_ptr would otherwise delete the
            // object being handed to the caller. No EffectEnded is reported on this path.
            it->second.release();
            passiveEffects.erase(it);
            keepWithinMaximums();
            return effect;
        }
    }
    return nullptr;
}

void Entity::deletePassiveEffectsIf(const std::function<bool(IPassiveEffect&)>& predicate) {
    for (auto it = passiveEffects.begin(); it != passiveEffects.end();) {
        it = predicate(*it->second) ? erasePassiveEffect(it) : std::next(it);
    }
}

Entity::PassiveEffects::iterator Entity::erasePassiveEffect(PassiveEffects::iterator entry) {
    const IPassiveEffect& effect = *entry->second;
    // The event carries a pointer to the effect, so it has to go out before the erase destroys it.
    Battle::report(BattleEvents::EffectEnded{this, &effect, kindOf(effect)});
    const auto next = passiveEffects.erase(entry);
    keepWithinMaximums();
    return next;
}

void Entity::keepWithinMaximums() {
    // A fighter still standing is not felled by a lower maximum.
    const int healthCap = std::max(getAttribute(BattleEnums::MaxHealth), std::min(health, 1));
    // With 80 health, a maximum lowered to 50 leaves 50 and one lowered to 0 leaves 1. A dead
    // fighter at 0 stays at 0.
    health = std::min(health, healthCap);
    mana = std::min(mana, std::max(getAttribute(BattleEnums::MaxMana), 0));
}
