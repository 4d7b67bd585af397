#pragma once

class Entity;
class SceneManagerBattle;

// The party against four bats, waiting for the first member's command, on
// the bench screen. Made once: the controller keeps it on its stack for the
// rest of the run, and every battle benchmark measures it.
class BattleStage {
public:
    static BattleStage& get();

    BattleStage(const BattleStage&) = delete;
    BattleStage& operator=(const BattleStage&) = delete;

    // Starts the fireball over the first bat again once the last has gone;
    // true when it started one.
    bool keepFireballRunning();

private:
    BattleStage();

    SceneManagerBattle* battle = nullptr;
    Entity* target = nullptr;
};
