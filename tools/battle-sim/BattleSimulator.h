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
class BattleSimulator : public BattleListener {
public:
    struct Setup {
        int partyLevel = 1;
        bool equipment = false;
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

        double winRate() const;
        double meanTurns() const;
        double meanDamageDealt() const;
        double meanDamageTaken() const;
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

    Setup setup;
    Totals totals;
};
