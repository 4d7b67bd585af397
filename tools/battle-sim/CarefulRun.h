#pragma once

#include <memory>
#include <utility>
#include <vector>

class Equipment;
class Party;
class PartyMember;

// The party a careful player leads at a given point of a run: it explores
// every level it passes, opens the level's chest, wins the battles the level
// brings in the time the exploring takes, and wears the best pieces of
// equipment it has found. Nothing of the run is fought out: the battles only
// count for their experience, gained battle by battle as in play, so that the
// worn pieces learn and teach as they would.
//
// The time is modelled on the game's spawning: a wanderer comes with the
// level and then each time the spawn timer, drawn as the game draws it (10 to
// 19 seconds), runs out within secondsPerLevel. Each wanderer's encounter is
// drawn as the game draws it for the level. Every draw comes from the game's
// random sequence, and the level-ups from the controller's engine.
class CarefulRun {
public:
    // A walk from the up stairs through the middle of every room and past
    // the chest to the down stairs takes 12 seconds on average at eight
    // cells a second (measured over the levels of 300 seeds; 18 for one
    // level in ten); a careful person's pace, turning and looking about,
    // takes twice that, and the stairs and the equipment a little more.
    static constexpr int secondsPerLevel = 30;

    // A new game's party of two, its three starting pieces and what
    // exploring the first `levels` dungeon levels made of it (0 for none),
    // rested: at full health and mana.
    static std::unique_ptr<Party> partyAfterExploring(int levels);
    // The wanderers met while exploring one level: 1 + the spawn timers that
    // run out within secondsPerLevel (2 or 3 for half a minute).
    static int drawWanderersMet();
    // Each member wears the best of the pieces the party has: the one whose
    // bonuses add up to the most. A member keeps its piece while it is among
    // the best, so that what the piece has taught stays taught.
    static void wearBest(Party& party);
    // The changes wearBest would make, in the order of the members: who puts
    // on which piece. Empty when the party wears its best already.
    static std::vector<std::pair<PartyMember*, Equipment*>> betterWear(const Party& party);
    // Every member at its full health and mana: level-ups and worn pieces
    // raise the maximums but not what a member has.
    static void rest(Party& party);
};
