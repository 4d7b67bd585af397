#pragma once

#include "rules/Entity.h"

#include <map>

class CharacterClass;
class Equipment;

// A player-controlled entity with experience, a level, five equipment slots
// and the class it was made from.
class PartyMember : public Entity {
public:
    static constexpr int slotCount = 5;

    explicit PartyMember(CharacterClass* characterClass);
    virtual ~PartyMember();

    // Refreshes the controller's party, if the member belongs to it.
    void onDeath() override;

    int getLevel() const;
    int getExperience() const;
    CharacterClass* getCharacterClass() const;
    // Passes the amount through the passive effects, adds it, tells every
    // worn piece the new total and levels up past each 10 * level^2.
    void gainExperience(int amount);
    // One level more, with normally distributed gains around the class's
    // growth drawn from the controller's engine; health and mana stay.
    void levelUp();
    // Null for an empty slot or a slot outside 0..4.
    Equipment* getEquipment(int slot) const;
    // Takes off the piece in the slot (it goes back to whoever owns unworn
    // pieces) and puts on the new one (null leaves the slot empty); the
    // member's collection owns the new piece from now on. A piece worn
    // elsewhere, by another member or in another slot, is taken off there
    // first, so that one collection alone owns it. Returns the new piece.
    Equipment* equip(int slot, Equipment* newEquipment);
    // Destroys every effect that does not outlast a battle.
    void clearBattleEffects();

private:
    void takeOffEverywhere(Equipment* equipment);
    float drawGain(float mean);

    int experience;
    int level;
    // Not owning: worn pieces belong to the passive-effect collection.
    std::map<int, Equipment*> equipment;
    CharacterClass* characterClass;
};
