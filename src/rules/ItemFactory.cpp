/*
 * Turns a slot number into a finished piece in one pass: it picks an id, builds the piece, rolls
 * its bonuses, fills its skill generator's tables and has the skills generated from them. The
 * tables and the strength base must be set before the skills are generated. The factory keeps
 * nothing of a piece it has handed out.
 */
#include "rules/ItemFactory.h"

#include "core/GenericException.h"
#include "core/Random.h"
#include "rules/BattleEnums.h"
#include "rules/Equipment.h"

#include <memory>
#include <stdexcept>
#include <string>

ItemFactory* ItemFactory::getInstance() {
    static ItemFactory* instance = new ItemFactory();
    return instance;
}

ItemFactory::ItemFactory() : itemIdsBySlot{{0, {1}}} {}

ItemFactory::~ItemFactory() = default;

Item* ItemFactory::createEquipment(int slot) {
    // Drawn before the slot is looked up, so a call that throws for an unknown slot still moves
    // the random sequence on by one.
    const int draw = Random::next();
    const auto found = itemIdsBySlot.find(slot);
    if (found == itemIdsBySlot.end() || found->second.empty()) {
        throw std::out_of_range("No item ids for slot " + std::to_string(slot));
    }
    const std::vector<int>& ids = found->second;
    const int id = ids[static_cast<std::size_t>(draw) % ids.size()];
    // The unique pointer frees the piece if the id check below throws; release() gives it away
    // only once it is complete.
    auto equipment = std::make_unique<Equipment>(id, slot);
    if (id != 1) {
        throw GenericException("Invalid ItemId " + std::to_string(id) + " given.");
    }
    configureItem1(*equipment);
    return equipment.release();
}

// The draws happen in this order, so a seed repeats the piece exactly.
void ItemFactory::configureItem1(Equipment& equipment) {
    using namespace BattleEnums;
    // A draw of 14 leaves 2 and makes 7 strength. The other three bonuses have no fixed part and
    // can be 0.
    equipment.setAttributeBonus(Strength, Random::next() % 6 + 5);
    equipment.setAttributeBonus(Defense, Random::next() % 6);
    equipment.setAttributeBonus(Speed, Random::next() % 6);
    equipment.setAttributeBonus(MaxHealth, Random::next() % 6);

    SkillGenerator& generator = equipment.getSkillGenerator();
    generator.addTargetWeight(SingleEnemy, 0.8f);
    generator.addTargetWeight(AllAllies, 0.01f);
    generator.addTargetWeight(Self, 0.09f);
    generator.addTargetWeight(SingleAlly, 0.01f);
    generator.addTargetWeight(AllEnemies, 0.09f);

    generator.addAttackTypeWeight(Physical, 0.8f);
    generator.addAttackTypeWeight(Element2, 0.05f);
    generator.addAttackTypeWeight(Element1, 0.05f);
    generator.addAttackTypeWeight(Element3, 0.05f);
    generator.addAttackTypeWeight(Element4, 0.05f);

    generator.addEffectTypeWeight(StrengthenPhysical, 0.5f, true);
    generator.addEffectTypeWeight(StrengthenDefense, 0.2f, true);
    generator.addEffectTypeWeight(Heal, 0.3f, true);

    generator.addEffectTypeWeight(Damage, 0.5f, false);
    generator.addEffectTypeWeight(WeakenPhysical, 0.25f, false);
    generator.addEffectTypeWeight(WeakenDefense, 0.25f, false);

    equipment.setSkillStrengthBase(10.0f);
    // One or two skills; with the base of 10 their strengths are 11 and 12 for levels 1 and 2.
    equipment.generateSkills(Random::next() % 2 + 1);
}
