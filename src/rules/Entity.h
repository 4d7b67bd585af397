#pragma once

#include "rules/Attack.h"
#include "rules/BattleEnums.h"
#include "rules/IPassiveEffect.h"

#include <SFML/Graphics/Sprite.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class AIBase;
class Battle;
class Node;
class Skill;

// A participant of a battle: a party member or an enemy. Holds the seven
// attributes, health and mana, the damage factors, skills, passive effects,
// the action timer that orders the turns, its side and its AI.
class Entity {
public:
    // Effects by priority; equal priorities keep their insertion order.
    using PassiveEffects = std::multimap<int, std::unique_ptr<IPassiveEffect>>;

    explicit Entity(int experienceReward);
    // Deletes the AI, the sprite and every passive effect still held (worn
    // equipment included); skills go when their last holder lets go.
    virtual ~Entity();

    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // Called whenever an attack leaves health at 0, also on an entity already dead.
    virtual void onDeath();
    virtual bool isPlayerControlled();
    virtual std::string getName();

    // The base value passed through every passive effect, truncated.
    int getAttribute(BattleEnums::Attribute attribute) const;
    int getBaseAttribute(BattleEnums::Attribute attribute) const;
    // MaxHealth and MaxMana also fill health and mana.
    void setAttribute(BattleEnums::Attribute attribute, int value);
    void setAttributes(int maxHealth, int maxMana, int strength, int magic, int defense,
                       int magicDefense, int speed);
    float getDamageFactor(BattleEnums::AttackType type) const;

    int getHealth() const;
    int getMana() const;
    // Nothing on a dead entity; never above MaxHealth.
    void heal(int amount);
    // Also on a dead entity; never above MaxMana.
    void restoreMana(int amount);
    // False, and nothing paid, when the mana does not cover the cost.
    bool consumeMana(int cost);
    bool isDead() const;
    float getHealthRatio() const;
    float getManaRatio() const;

    void receiveAttack(Attack& attack, Entity* attacker);
    void attack(Entity* target, Attack& attack);
    // The plain physical attack with the entity's Strength.
    void basicAttack(Entity* target);

    // Takes ownership of a new skill.
    void addSkill(Skill* skill);
    // Shares a skill, for equipment that teaches one it keeps.
    void addSkill(std::shared_ptr<Skill> skill);
    const std::vector<std::shared_ptr<Skill>>& getSkills() const;

    // Takes ownership; placed after the effects of equal priority.
    void addPassiveEffect(IPassiveEffect* effect);
    const PassiveEffects& getPassiveEffects() const;

    // Lets the action timer run down by Speed times the elapsed battle time.
    float advanceTime(float elapsed);
    float getTimeToTurn() const;
    // One turn more on the timer; effects that expire are destroyed.
    void endTurn();
    // An AI-driven entity acts and the battle finishes its turn.
    void takeAITurn(Battle* battle);
    // The entity's AI chooses and carries out an action, whoever controls the
    // entity: the battle simulator lets it fight for the party too.
    void letAIAct();

    int getTeamId() const;
    void setTeamId(int id);
    // Loads the picture on the first call; throws InvalidArgumentException
    // when it cannot be loaded.
    sf::Sprite* getSprite();
    // Keeps the sprite's texture rectangle. The picture loads when the
    // sprite is first asked for.
    void setTexture(int textureId);
    int getFrameCount();
    // The battle figure that shows the entity, which registers itself; not owned.
    void setNode(Node* node);
    Node* getNode();
    int getExperienceReward() const;

protected:
    void setPlayerControlled(bool controlled);
    // Changes the base value only: health and mana stay as they are.
    void addToBaseAttribute(BattleEnums::Attribute attribute, int amount);
    // Takes the effect out of the collection without destroying it; the
    // caller owns it from then on. Null when the entity does not hold it.
    IPassiveEffect* removePassiveEffect(IPassiveEffect* effect);
    // Destroys every effect for which the predicate holds.
    void deletePassiveEffectsIf(const std::function<bool(IPassiveEffect&)>& predicate);

private:
    void loadTexture();
    // Destroys the effect after telling the battle; returns the entry after it.
    PassiveEffects::iterator erasePassiveEffect(PassiveEffects::iterator entry);
    // A piece taken off or an effect ended may lower the maximums below what
    // the fighter has: it keeps no more than they allow.
    void keepWithinMaximums();

    std::vector<std::shared_ptr<Skill>> skills;
    PassiveEffects passiveEffects;
    std::map<BattleEnums::Attribute, int> baseAttributes;
    std::map<BattleEnums::AttackType, float> damageFactors;
    int experienceReward;
    int health;
    int mana;
    float actionTimer;
    int playerControlled;
    std::unique_ptr<AIBase> ai;
    int teamId;
    std::unique_ptr<sf::Sprite> sprite;
    int frameCount;
    Node* node;
    int textureId;
    bool textureLoaded;
};
