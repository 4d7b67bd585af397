#pragma once

#include <memory>

class DungeonConfiguration;
class Party;

// What a new run starts with: the party (its members, their side and the
// starting pieces in its bag) and the dungeon it goes down. The game, a
// continued run, the battle simulator and the autoplayer all start here, so
// that a run and its balance figures never part ways.
class NewRun {
public:
    static constexpr int partySize = 2;
    // The side the party fights on; enemies take another.
    static constexpr int partyTeam = 0;
    static constexpr int startingPieces = 3;
    // The slot the starting pieces are made for.
    static constexpr int startingSlot = 0;
    static constexpr int dungeonDepth = 5;

    // The members of random classes first, then the starting pieces, each
    // drawn from the game's random sequence in that order: a seed makes the
    // same party every time.
    static std::unique_ptr<Party> createParty();
    // Five levels deep, each level seeded from the seed base. Draws nothing.
    static std::unique_ptr<DungeonConfiguration> createDungeon(int seedBase);
};
