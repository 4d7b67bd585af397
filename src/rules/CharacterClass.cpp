/*
 * Holds the one table of classes and makes members from them. The table is built on first use, and
 * both lookups hand out pointers into it. A new class starts with growth 1 for each attribute from
 * MaxHealth to Speed and no base values; buildTable then fills in the bases and changes three
 * growths.
 */
#include "rules/CharacterClass.h"

#include "core/InvalidArgumentException.h"
#include "core/Random.h"
#include "rules/PartyMember.h"

#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::unique_ptr<CharacterClass>> buildTable() {
    using namespace BattleEnums;
    auto adventurer = std::make_unique<CharacterClass>(0);
    // Read at each attribute's own number, so the order must follow the enum. An attribute added
    // before Speed needs a value here too, or the loop reads past the end.
    const int base[] = {10, 15, 5, 12, 8, 10, 10};
    for (int a = MaxHealth; a <= Speed; ++a) {
        adventurer->setBaseAttribute(static_cast<Attribute>(a), base[a]);
    }
    adventurer->setAttributeGrowth(MaxMana, 1.3f);
    adventurer->setAttributeGrowth(Strength, 0.7f);
    adventurer->setAttributeGrowth(Magic, 1.3f);
    std::vector<std::unique_ptr<CharacterClass>> table;
    table.push_back(std::move(adventurer));
    return table;
}

// Never destroyed: members keep pointing at their class for the whole run.
const std::vector<std::unique_ptr<CharacterClass>>& table() {
    static auto* classes = new std::vector<std::unique_ptr<CharacterClass>>(buildTable());
    return *classes;
}

} // namespace

CharacterClass* CharacterClass::getCharacterClass(int id) {
    const auto& classes = table();
    if (id != 0) {
        throw InvalidArgumentException("No Character Class with id " + std::to_string(id));
    }
    return classes[0].get();
}

CharacterClass* CharacterClass::getRandomCharacterClass() {
    const auto& classes = table();
    // Made unsigned before the remainder, so even a negative draw would give a valid index. With
    // one class the index is 0, but the draw still moves the sequence on.
    return classes[static_cast<std::size_t>(Random::next()) % classes.size()].get();
}

CharacterClass::CharacterClass(int id) : id(id) {
    for (int a = BattleEnums::MaxHealth; a <= BattleEnums::Speed; ++a) {
        attributeGrowth[static_cast<BattleEnums::Attribute>(a)] = 1.0f;
    }
}

CharacterClass::~CharacterClass() = default;

int CharacterClass::getId() const {
    return id;
}

std::unique_ptr<PartyMember> CharacterClass::createPartyMember() {
    // The member is tied to this object, so a class made outside the table must outlive its
    // members.
    auto member = std::make_unique<PartyMember>(this);
    for (int a = BattleEnums::MaxHealth; a <= BattleEnums::Speed; ++a) {
        const auto attribute = static_cast<BattleEnums::Attribute>(a);
        member->setAttribute(attribute, getBaseAttribute(attribute));
    }
    return member;
}

float CharacterClass::getAttributeGrowth(BattleEnums::Attribute attribute) const {
    const auto found = attributeGrowth.find(attribute);
    return found == attributeGrowth.end() ? 0.0f : found->second;
}

void CharacterClass::setAttributeGrowth(BattleEnums::Attribute attribute, float growth) {
    attributeGrowth[attribute] = growth;
}

int CharacterClass::getBaseAttribute(BattleEnums::Attribute attribute) const {
    const auto found = baseAttributes.find(attribute);
    return found == baseAttributes.end() ? 0 : found->second;
}

void CharacterClass::setBaseAttribute(BattleEnums::Attribute attribute, int value) {
    baseAttributes[attribute] = value;
}
