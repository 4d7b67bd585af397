#pragma once

#include "rules/IPassiveEffect.h"
#include "rules/Item.h"
#include "rules/SkillGenerator.h"

#include <map>
#include <memory>
#include <set>

class Skill;

// A piece of equipment: an item that, while worn, sits in its wearer's
// passive-effect collection (which owns it), adds flat attribute bonuses and
// teaches its skills level by level as the wearer gains experience. The
// piece keeps a level and experience for every wearer it has had.
class Equipment : public IPassiveEffect, public Item {
public:
    // A wearer's piece reaches level L + 1 once its experience for that wearer
    // is at least L * L * experienceFactor. The piece hears of its wearer's
    // experience TOTAL after each gain, so a member who wears it from the start
    // and earns 20 a battle (two bats) adds 20, 40, 60, ... to it: 20, 60, 120,
    // 200 after one to four battles. The first gain teaches the level-1 skill;
    // with 100 the level-2 skill follows after the third won battle.
    static constexpr int defaultExperienceFactor = 100;

    Equipment(int itemId, int slot);
    virtual ~Equipment();

    Equipment(const Equipment&) = delete;
    Equipment& operator=(const Equipment&) = delete;

    void onTurnEnd() override;
    // Multiplies by the piece's multiplier for the type, if it has one.
    float modifyDamageFactor(float factor, BattleEnums::AttackType type) override;
    // Adds the piece's flat bonus.
    float modifyAttribute(float value, BattleEnums::Attribute attribute) override;
    // Adds the piece's attack types to every attack the wearer sends.
    void modifyOutgoingAttack(Attack& attack, Entity* target, Entity* attacker) override;
    void modifyIncomingAttack(Attack& attack, Entity* target, Entity* attacker) override;
    float modifyExperience(float amount) override;
    bool isActive() override;
    bool outlastsBattle() override;
    int getPriority() override;
    bool isEquipment() override;

    // The wearer's new experience total.
    virtual void onOwnerExperience(int total);
    virtual void gainEquipmentExperience(Entity* wearer, int amount);
    virtual int getOwnerExperience();
    virtual int getOwnerLevel();
    virtual int getWearerExperience(Entity* wearer);
    virtual int getWearerLevel(Entity* wearer);
    virtual const std::map<int, std::shared_ptr<Skill>>& getSkillsByLevel();
    // Whether the piece still has a skill above the wearer's level.
    virtual bool canLevelFor(Entity* wearer);
    virtual void setOwner(Entity* wearer);
    virtual void clearOwner();
    virtual void levelUpFor(Entity* wearer);

    bool isEquipped() const;
    // The wearer, null when the piece is not worn.
    Entity* getOwner() const;
    int getSlot() const;
    int getExperienceFactor() const;
    SkillGenerator& getSkillGenerator();
    void setAttributeBonus(BattleEnums::Attribute attribute, int bonus);
    int getAttributeBonus(BattleEnums::Attribute attribute) const;
    void setDamageFactorMultiplier(BattleEnums::AttackType type, float multiplier);
    void addAttackType(BattleEnums::AttackType type);
    void setSkillStrengthBase(float base);
    // Generates count skills for the levels after the highest one held, each
    // of strength level + skill strength base.
    void generateSkills(int count);

private:
    SkillGenerator skillGenerator;
    int slot;
    std::map<BattleEnums::Attribute, int> attributeBonuses;
    std::map<BattleEnums::AttackType, float> damageFactorMultipliers;
    std::set<BattleEnums::AttackType> attackTypes;
    std::map<int, std::shared_ptr<Skill>> skillsByLevel;
    float skillStrengthBase;
    // Keys only: a wearer is never reached through them.
    std::map<Entity*, int> wearerLevels;
    std::map<Entity*, int> wearerExperience;
    int experienceFactor;
    Entity* owner;
};
