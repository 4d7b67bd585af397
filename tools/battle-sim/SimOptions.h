#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The command line of the battle simulator.
struct SimOptions {
    int battles = 10000;
    std::uint32_t seed = 1;
    int level = 1;
    bool equipment = false;
    // A sweep over the party levels from..to, with and without equipment,
    // instead of the one setting of level and equipment.
    int levelsFrom = 0;
    int levelsTo = 0;
    std::string plotFile;
    // The battles of dungeon levels from..to (one level when equal), fought
    // by a careful player's party, instead of the bats at a party level.
    int dungeonFrom = 0;
    int dungeonTo = 0;
    // Given as FROM-TO, which may be plotted.
    bool dungeonSweep = false;
    // The guardian's battle too (or alone).
    bool guardian = false;
    bool help = false;

    static constexpr int maxBattles = 100000000;
    static constexpr int maxLevel = 50;
    static constexpr int maxDungeonLevel = 20;

    bool isSweep() const { return levelsFrom > 0; }
    bool isDungeon() const { return dungeonFrom > 0 || guardian; }

    static const char* usage();
    // Nothing when the arguments are not understood; `problem` then says why.
    static std::optional<SimOptions> parse(int argc, const char* const* argv, std::string& problem);
};
