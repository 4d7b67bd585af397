#pragma once

class Entity;

// The battle AI of an entity that the player does not control.
class AIBase {
public:
    // The owner is not owned: it owns and destroys its AI.
    explicit AIBase(Entity* owner);
    virtual ~AIBase();

    AIBase(const AIBase&) = delete;
    AIBase& operator=(const AIBase&) = delete;

    // Chooses and carries out the owner's action for its turn.
    virtual void act() = 0;

    // A random living entity of the battle: of another team than teamId when
    // otherTeams is set, else of that team. Candidates are the running
    // battle's enemies, then its formation; the draw comes from the battle's
    // source. Never null: throws InvalidArgumentException when nobody
    // qualifies (also when no battle runs).
    Entity* findRandomEntity(int teamId, bool otherTeams);

protected:
    Entity* getOwner();

private:
    Entity* owner;
};
