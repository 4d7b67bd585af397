#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What is kept of one ended run: enough to rank it among the others and to
// play its caves again with --seed.
struct RunRecord {
    enum class Outcome { Won, Lost, Left };

    // When the run ended, in UTC ("2026-12-18T02:10:00Z").
    std::string endedAt;
    // The run's seed base: --seed with it makes the same caves.
    std::uint32_t seed = 0;
    Outcome outcome = Outcome::Left;
    int deepestLevel = 0;
    // Play time, in whole seconds.
    int secondsPlayed = 0;
    int battlesWon = 0;
    // "3 bats, 1 cave spider": each kind with how many fell.
    std::string enemiesFelled;
    // "Hero level 3 (Knife); Mage level 2 (nothing)".
    std::string party;
    // "fell to two bats on level 3", "left the caves".
    std::string ending;

    // The word of the records file for the outcome: "won", "lost", "left".
    static const char* outcomeName(Outcome outcome);
};
