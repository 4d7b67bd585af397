#pragma once

#include <memory>
#include <vector>

class BattleModel;
class Entity;
class Skill;

// Chooses a party member's action as a careful player does, instead of the
// random battle AI: it only looks at skills the member can pay for, weighs
// each by what it would do now, and takes the best of them when it beats a
// plain attack.
//
// Weighing: a damage effect counts the health it would take from the enemies
// it reaches (its strength over the square root of their defense, times
// their damage factor, no more than each has left); a heal counts the health
// it would give back, twice over, but only while one of those it reaches is
// below 40 % of its health; strengthening and weakening count nothing (the
// starting pieces teach them too weak to pay off). Blows go to the living
// enemy with the least health left; heals to the ally worst off.
class CarefulChooser {
public:
    // The current fighter of the battle acts and the turn is finished.
    static void act(BattleModel& battle);

    // What the skill would do now if the user used it, as above.
    static double weigh(const Skill& skill, Entity& user, const BattleModel& battle);
    // What a plain attack on the target would take.
    static double weighAttack(Entity& user, const Entity& target);
};
