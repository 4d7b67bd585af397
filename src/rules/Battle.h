#pragma once

#include <vector>

class Animation;
class Entity;

// The running battle as the combat rules see it: whom attacks and skills can
// reach, where their animations play, and the end of a turn. The battle scene
// implements it; the rules find it on top of the controller's scene stack.
class Battle {
public:
    // The battle on top of the scene stack, or null.
    static Battle* getActive();
    // Whom group skills and the battle AI can reach: the enemies of the active
    // battle, then the party's formation. A part that does not exist (no
    // battle on top, no party) adds nobody.
    static std::vector<Entity*> getActiveParticipants();

    virtual ~Battle();

    // The enemies in the order they joined, dead ones included.
    virtual std::vector<Entity*> getEnemies() const = 0;
    // Takes ownership and plays the animation over the fighters; null is ignored.
    virtual void addAnimation(Animation* animation) = 0;
    // Ends the current fighter's turn.
    virtual void finishTurn() = 0;
};
