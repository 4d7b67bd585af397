#pragma once

#include "rules/BattleEvents.h"

#include <vector>

class Entity;

// A battle as the combat rules see it: whom attacks and skills can reach,
// where their animations play, where the AI takes its draws, who hears what
// happens to the fighters, and the end of a turn. The rules find the running
// battle through getActive(): BattleModel runs from its construction to its
// destruction; while two exist (a test may make a second one), the newer one
// runs, and the older one runs again once the newer one is gone. The battle
// scene is a Battle too, which passes everything on to its model.
class Battle {
public:
    // The running battle, or null.
    static Battle* getActive();
    // Whom group skills and the battle AI can reach: the running battle's
    // enemies, then its party's formation. Nobody without a running battle.
    static std::vector<Entity*> getActiveParticipants();
    // A draw (0 to Random::max) for a random choice of the rules: from the
    // running battle's source, else from the game's sequence.
    static int drawRandom();
    // Tells the running battle what happened to a fighter; without one,
    // nobody hears it.
    static void report(const BattleEvent& event);

    virtual ~Battle();

    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;

    // The enemies in the order they joined, dead ones included.
    virtual std::vector<Entity*> getEnemies() const = 0;
    // The enemies, then the formation, dead ones included.
    virtual std::vector<Entity*> getParticipants() const = 0;
    // Plays an animation of the kind over the target, where there is
    // somebody to show it to.
    virtual void showAnimation(int kind, Entity* target) = 0;
    // The same over the average centre of the targets.
    virtual void showAnimation(int kind, const std::vector<Entity*>& targets) = 0;
    // Ends the current fighter's turn.
    virtual void finishTurn() = 0;
    virtual int drawFromSource() = 0;
    // What report() passes on.
    virtual void onFighterEvent(const BattleEvent& event) = 0;

protected:
    Battle();

    // The battle runs from now on, until it stops or a newer one starts.
    static void startRunning(Battle* battle);
    // The battle no longer runs; if it was the running one, the one that ran
    // before it runs again.
    static void stopRunning(Battle* battle);

private:
    // The battle that ran before this one started.
    Battle* previous;
};
