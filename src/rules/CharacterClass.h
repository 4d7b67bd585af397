#pragma once

#include "rules/BattleEnums.h"

#include <map>
#include <memory>

class PartyMember;

// Where a party member starts and how fast it grows: base attributes and the
// mean gain of each attribute per level.
class CharacterClass {
public:
    // The class of the table, which is built on the first call and kept for
    // the run. Throws InvalidArgumentException for an id the table lacks.
    static CharacterClass* getCharacterClass(int id);
    // One draw of the game's random sequence picks the class.
    static CharacterClass* getRandomCharacterClass();

    explicit CharacterClass(int id);
    virtual ~CharacterClass();

    int getId() const;
    // A new member of this class, owned by the caller, with full health and mana.
    std::unique_ptr<PartyMember> createPartyMember();
    float getAttributeGrowth(BattleEnums::Attribute attribute) const;
    void setAttributeGrowth(BattleEnums::Attribute attribute, float growth);
    int getBaseAttribute(BattleEnums::Attribute attribute) const;
    void setBaseAttribute(BattleEnums::Attribute attribute, int value);

private:
    int id;
    std::map<BattleEnums::Attribute, int> baseAttributes;
    std::map<BattleEnums::Attribute, float> attributeGrowth;
};
