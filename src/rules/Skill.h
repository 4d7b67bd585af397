#pragma once

#include "rules/BattleEnums.h"
#include "rules/Effect.h"

#include <memory>
#include <string>
#include <vector>

class Entity;

// What an entity can use in battle besides its plain attack: a target kind
// and effects, for a mana cost that is the sum of the effects' costs.
class Skill {
public:
    explicit Skill(BattleEnums::Target target);
    virtual ~Skill();

    Skill(const Skill&) = delete;
    Skill& operator=(const Skill&) = delete;

    // Takes ownership; the effect's cost is added to the skill's.
    void addEffect(Effect* effect);
    BattleEnums::Target getTarget() const;
    float getCost() const;
    // The text key of the first effect's name; "Test-Skill" without effects.
    std::string getName() const;
    // The target kind's text followed by each effect's description.
    std::string getDescription() const;
    const std::vector<std::unique_ptr<Effect>>& getEffects() const;

    // Pays the cost (truncated) and applies every effect to the entities the
    // kind reaches; does nothing when the user cannot pay. A single-target
    // kind needs a chosen entity: without one it throws
    // InvalidArgumentException, the mana already paid. Group kinds reach the
    // running battle's enemies and its formation, the dead included.
    void use(Entity* user, BattleEnums::Target kind, Entity* chosen);

private:
    std::vector<Entity*> collectTargets(Entity* user, BattleEnums::Target kind,
                                        Entity* chosen) const;

    std::vector<std::unique_ptr<Effect>> effects;
    float cost;
    BattleEnums::Target target;
};
