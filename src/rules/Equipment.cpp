/*
 * Acts as a passive effect on its wearer and teaches that wearer skills as experience grows. While
 * worn it adds attribute bonuses, multiplies damage factors and lends its types to outgoing
 * attacks. Experience and levels are stored per wearer and not per owner, so they survive
 * clearOwner and continue when the same entity puts the piece on again. Skills have to be
 * generated before experience can count, because a piece with nothing left to teach takes none.
 */
#include "rules/Equipment.h"

#include "rules/Attack.h"
#include "rules/Entity.h"
#include "rules/Skill.h"

#include <algorithm>
#include <climits>

Equipment::Equipment(int itemId, int slot)
    : Item(itemId, equipmentKind), slot(slot), skillStrengthBase(0.0f),
      experienceFactor(defaultExperienceFactor), owner(nullptr) {}

Equipment::~Equipment() = default;

void Equipment::onTurnEnd() {}

float Equipment::modifyDamageFactor(float factor, BattleEnums::AttackType type) {
    const auto found = damageFactorMultipliers.find(type);
    // Multiplies the factor it is given, so several pieces combine: two multipliers of 0.5 leave a
    // quarter.
    return found == damageFactorMultipliers.end() ? factor : factor * found->second;
}

float Equipment::modifyAttribute(float value, BattleEnums::Attribute attribute) {
    return value + static_cast<float>(getAttributeBonus(attribute));
}

void Equipment::modifyOutgoingAttack(Attack& attack, Entity*, Entity*) {
    // The attack keeps the types it already has. Each added type brings one more damage factor
    // into the target's calculation.
    attack.attackTypes.insert(attackTypes.begin(), attackTypes.end());
}

void Equipment::modifyIncomingAttack(Attack&, Entity*, Entity*) {}

float Equipment::modifyExperience(float amount) {
    return amount;
}

bool Equipment::isActive() {
    return true;
}

bool Equipment::outlastsBattle() {
    return true;
}

int Equipment::getPriority() {
    return 0;
}

bool Equipment::isEquipment() {
    return true;
}

void Equipment::onOwnerExperience(int total) {
    gainEquipmentExperience(owner, total);
}

void Equipment::gainEquipmentExperience(Entity* wearer, int amount) {
    // Once the wearer has reached the highest level with a skill, further experience is dropped,
    // not saved up.
    if (wearer == nullptr || !canLevelFor(wearer)) {
        return;
    }
    // Totals add up quickly: saturate rather than overflow.
    int& experience = wearerExperience[wearer];
    experience = static_cast<int>(
        std::clamp<long long>(static_cast<long long>(experience) + amount, INT_MIN, INT_MAX));
    while (true) {
        const long long level = getWearerLevel(wearer);
        // The threshold is the level squared times the factor, and one gain may cross several.
        // With a factor of 100 and 450 experience, the thresholds 0, 100 and 400 are met and 900
        // is not, which ends at level 3.
        if (experience < level * level * experienceFactor) {
            break;
        }
        levelUpFor(wearer);
    }
}

int Equipment::getOwnerExperience() {
    return getWearerExperience(owner);
}

int Equipment::getOwnerLevel() {
    return getWearerLevel(owner);
}

int Equipment::getWearerExperience(Entity* wearer) {
    const auto found = wearerExperience.find(wearer);
    return found == wearerExperience.end() ? 0 : found->second;
}

int Equipment::getWearerLevel(Entity* wearer) {
    const auto found = wearerLevels.find(wearer);
    return found == wearerLevels.end() ? 0 : found->second;
}

const std::map<int, std::shared_ptr<Skill>>& Equipment::getSkillsByLevel() {
    return skillsByLevel;
}

bool Equipment::canLevelFor(Entity* wearer) {
    // The map is sorted by level, so its last key is the highest level that teaches something.
    return !skillsByLevel.empty() && skillsByLevel.rbegin()->first > getWearerLevel(wearer);
}

void Equipment::setOwner(Entity* wearer) {
    owner = wearer;
}

void Equipment::clearOwner() {
    owner = nullptr;
}

void Equipment::levelUpFor(Entity* wearer) {
    // A wearer without an entry starts from 0, so the first call gives level 1.
    const int level = ++wearerLevels[wearer];
    const auto taught = skillsByLevel.find(level);
    if (taught != skillsByLevel.end() && wearer != nullptr) {
        // The skill is shared: the piece keeps its own reference and can teach the same skill to
        // another wearer.
        wearer->addSkill(taught->second);
    }
}

bool Equipment::isEquipped() const {
    return owner != nullptr;
}

Entity* Equipment::getOwner() const {
    return owner;
}

int Equipment::getSlot() const {
    return slot;
}

int Equipment::getExperienceFactor() const {
    return experienceFactor;
}

SkillGenerator& Equipment::getSkillGenerator() {
    return skillGenerator;
}

void Equipment::setAttributeBonus(BattleEnums::Attribute attribute, int bonus) {
    attributeBonuses[attribute] = bonus;
}

int Equipment::getAttributeBonus(BattleEnums::Attribute attribute) const {
    const auto found = attributeBonuses.find(attribute);
    return found == attributeBonuses.end() ? 0 : found->second;
}

void Equipment::setDamageFactorMultiplier(BattleEnums::AttackType type, float multiplier) {
    damageFactorMultipliers[type] = multiplier;
}

void Equipment::addAttackType(BattleEnums::AttackType type) {
    attackTypes.insert(type);
}

void Equipment::setSkillStrengthBase(float base) {
    skillStrengthBase = base;
}

void Equipment::generateSkills(int count) {
    // Continues after the highest level present, so repeated calls extend the list and replace
    // nothing: with levels 1 to 3 filled, the next skill goes to level 4.
    int level = skillsByLevel.empty() ? 1 : skillsByLevel.rbegin()->first + 1;
    for (int i = 0; i < count; ++i) {
        // Strength grows by 1 per level on top of the base, so a base of 2.5 gives 3.5 at level 1
        // and 4.5 at level 2. The base must be set beforehand, as later changes do not reach
        // skills already made.
        skillsByLevel[level].reset(
            skillGenerator.generateSkill(static_cast<float>(level) + skillStrengthBase));
        ++level;
    }
}
