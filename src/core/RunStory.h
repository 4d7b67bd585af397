#pragma once

#include "core/RunRecord.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// What happens in the run being played, kept as it goes so that its end can
// be told: the seed, the time played, the deepest level reached, the battles
// won and the enemies felled, by type. Ending the run makes its record,
// which waits to be shown once.
class RunStory {
public:
    // A new run from the seed base of its dungeon; forgets the one before.
    void begin(std::uint32_t seed);
    bool isRunning() const;

    void addPlayTime(float seconds);
    void reachLevel(int level);
    // The types of the enemies that fell in a won battle.
    void noteBattleWon(const std::vector<int>& felledTypes);

    std::uint32_t getSeed() const;
    float getSecondsPlayed() const;
    int getDeepestLevel() const;
    int getBattlesWon() const;
    // Each type with how many of it fell, in the order they first fell.
    const std::vector<std::pair<int, int>>& getFelled() const;

    // Ends the run with what the caller tells of it (the outcome, how it
    // ended, the party, the enemies felled, the date) and keeps the record
    // until it is taken. A run that is not running ends nothing.
    std::optional<RunRecord> end(RunRecord record);
    // The ended run's record, once: for the summary screen.
    std::optional<RunRecord> takeEnded();
    bool hasEnded() const;

private:
    bool running = false;
    std::uint32_t seed = 0;
    double secondsPlayed = 0.0;
    int deepestLevel = 0;
    int battlesWon = 0;
    std::vector<std::pair<int, int>> felled;
    std::optional<RunRecord> ended;
};
