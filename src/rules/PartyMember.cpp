/*
 * Ties a fighter's growth and gear to its passive-effect collection. Gained experience runs
 * through the effects' modifiers, joins the total, is reported to the worn pieces and is then
 * turned into levels with random attribute gains. The slot map and the collection record the same
 * worn pieces, so equip updates both together with the piece's owner.
 */
#include "rules/PartyMember.h"

#include "core/GameController.h"
#include "rules/Battle.h"
#include "rules/CharacterClass.h"
#include "rules/Equipment.h"
#include "rules/Party.h"
#include "rules/Truncate.h"

#include <algorithm>
#include <cmath>

PartyMember::PartyMember(CharacterClass* characterClass)
    : Entity(0), experience(0), level(1), characterClass(characterClass) {
    setPlayerControlled(true);
    for (int slot = 0; slot < slotCount; ++slot) {
        equipment[slot] = nullptr;
    }
}

PartyMember::~PartyMember() = default;

void PartyMember::onDeath() {
    Entity::onDeath();
    Party* party = GameController::getInstance().getParty();
    if (party == nullptr) {
        return;
    }
    const auto& members = party->getMembers();
    // Someone outside the living list, such as a member already moved to the fallen, causes no
    // refresh. The member survives the refresh, since its pointer is only moved.
    if (std::find(members.begin(), members.end(), this) != members.end()) {
        party->refresh();
    }
}

int PartyMember::getLevel() const {
    return level;
}

int PartyMember::getExperience() const {
    return experience;
}

CharacterClass* PartyMember::getCharacterClass() const {
    return characterClass;
}

void PartyMember::gainExperience(int amount) {
    float gained = static_cast<float>(amount);
    for (const auto& entry : getPassiveEffects()) {
        // Once a modifier has made the amount negative, the remaining ones are skipped and the
        // gain is dropped below.
        if (gained >= 0.0f) {
            gained = entry.second->modifyExperience(gained);
        }
    }
    if (!(gained > 0.0f)) {
        return;
    }
    experience = truncateToInt(static_cast<float>(experience) + gained);
    for (const auto& entry : getPassiveEffects()) {
        if (entry.second->isEquipment()) {
            if (auto* piece = dynamic_cast<Equipment*>(entry.second.get())) {
                piece->onOwnerExperience(experience);
            }
        }
    }
    // In 64 bits: near the top of the int range 10 * level^2 would overflow.
    while (10LL * level * level < experience) {
        levelUp();
    }
}

void PartyMember::levelUp() {
    ++level;
    for (int a = BattleEnums::MaxHealth; a <= BattleEnums::Speed; ++a) {
        const auto attribute = static_cast<BattleEnums::Attribute>(a);
        // The fraction is dropped and a result of 0 or less changes nothing, so a level never
        // lowers an attribute. The draw is made either way.
        const int increase = truncateToInt(drawGain(characterClass->getAttributeGrowth(attribute)));
        if (increase > 0) {
            addToBaseAttribute(attribute, increase);
        }
    }
    Battle::report(BattleEvents::LevelUp{this, level});
}

// A normal variate of standard deviation 0.5 by the polar method, from two
// fresh uniform draws of the controller's minimal-standard engine.
float PartyMember::drawGain(float mean) {
    std::minstd_rand0& engine = GameController::getInstance().getRandomEngine();
    // The engine yields 1 to 2147483646; subtracting 1 lets the range start at 0.
    const auto uniform = [&engine] { return static_cast<float>(engine() - 1) / 2147483648.0f; };
    float x;
    float y;
    float s;
    // Points outside the unit circle are drawn again, and so is the centre, where the logarithm
    // and the division would fail. The number of engine draws per gain therefore varies.
    do {
        x = 2.0f * uniform() - 1.0f;
        y = 2.0f * uniform() - 1.0f;
        s = x * x + y * y;
    } while (s > 1.0f || s == 0.0f);
    // With x and y both 0.5, s is 0.5 and the root about 1.665, which adds about 0.416 to the
    // mean: a growth of 1.5 becomes 1.916, and levelUp adds 1.
    return y * std::sqrt(-2.0f * std::log(s) / s) * 0.5f + mean;
}

Equipment* PartyMember::getEquipment(int slot) const {
    const auto found = equipment.find(slot);
    return found == equipment.end() ? nullptr : found->second;
}

Equipment* PartyMember::equip(int slot, Equipment* newEquipment) {
    Equipment* old = getEquipment(slot);
    if (old != nullptr) {
        removePassiveEffect(old);
        old->clearOwner();
        equipment[slot] = nullptr;
    }
    if (newEquipment != nullptr) {
        // Must come before setOwner, because the previous wearer is found through the piece's
        // owner.
        takeOffEverywhere(newEquipment);
        newEquipment->setOwner(this);
        addPassiveEffect(newEquipment);
    }
    equipment[slot] = newEquipment;
    return newEquipment;
}

void PartyMember::takeOffEverywhere(Equipment* piece) {
    auto* wearer = dynamic_cast<PartyMember*>(piece->getOwner());
    if (wearer == nullptr) {
        return;
    }
    // The nested call gets null and so goes no deeper. It overwrites the value of an existing key,
    // which leaves this loop's iterator valid.
    for (auto& worn : wearer->equipment) {
        if (worn.second == piece) {
            wearer->equip(worn.first, nullptr);
        }
    }
}

void PartyMember::clearBattleEffects() {
    deletePassiveEffectsIf([](IPassiveEffect& effect) { return !effect.outlastsBattle(); });
}
