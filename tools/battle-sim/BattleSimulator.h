#pragma once

#include "rules/BattleListener.h"
#include "rules/BattleModel.h"

#include <memory>

class Party;

// Plays whole battles with the rules alone: a new game's party of two (at a
// chosen level, wearing the starting equipment or not) against the two bats
// a wandering enemy brings, the battle AI choosing for both sides. Each
// battle starts from a fresh party at full health. The draws come from the
// game's random sequence, so a seed repeats every battle.
//
// Given a dungeon level, it plays that level's battles instead: each against
// a wanderer's encounter drawn as the game draws it (or, for the guardian,
// against the guardian and its escort), fought by the party a careful player
// has there (CarefulRun), choosing its actions with CarefulChooser; the
// enemies keep the battle AI.
class BattleSimulator : public BattleListener {
public:
    struct Setup {
        int partyLevel = 1;
        bool equipment = false;
        // 0: the bats above; otherwise the dungeon level whose battles are played.
        int dungeonLevel = 0;
        // The guardian's battle; its party has explored the guardian's level.
        bool guardian = false;

        bool isCareful() const { return dungeonLevel > 0 || guardian; }
    };

    struct Totals {
        long long battles = 0;
        long long wins = 0;
        long long losses = 0;
        // Battles still undecided at the turn limit.
        long long unfinished = 0;
        long long turns = 0;
        long long damageDealt = 0;
        long long damageTaken = 0;
        // The party members' levels, summed over the battles: with a careful
        // run, the levels it had reached.
        long long memberLevels = 0;
        long long members = 0;

        double winRate() const;
        double meanTurns() const;
        double meanDamageDealt() const;
        double meanDamageTaken() const;
        double meanMemberLevel() const;
    };

    // A battle that lasts longer is given up as unfinished.
    static constexpr int turnLimit = 1000;

    explicit BattleSimulator(const Setup& setup);
    virtual ~BattleSimulator();

    // One battle; its numbers are added to the totals.
    BattleModel::Outcome playBattle();
    void playBattles(long long count);
    const Totals& getTotals() const;

    // Counts the turns and the damage.
    void onBattleEvent(const BattleEvent& event) override;

private:
    std::unique_ptr<Party> makeParty() const;
    void addEnemies(BattleModel& battle) const;
    void countMembers(const Party& party);

    Setup setup;
    Totals totals;
};
