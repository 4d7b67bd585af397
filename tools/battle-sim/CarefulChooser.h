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
    // What the current fighter would do: a plain attack when skill is null.
    // The target is null for a skill that aims at no single fighter, and for
    // an attack when no enemy stands.
    struct Choice {
        Skill* skill = nullptr;
        Entity* target = nullptr;
    };

    // The careful choice for the current fighter of the battle; changes nothing.
    static Choice choose(const BattleModel& battle);
    // The current fighter of the battle acts as chosen and the turn is finished.
    static void act(BattleModel& battle);

    // What the skill would do now if the user used it, as above.
    static double weigh(const Skill& skill, Entity& user, const BattleModel& battle);
    // What a plain attack on the target would take.
    static double weighAttack(Entity& user, const Entity& target);
};
