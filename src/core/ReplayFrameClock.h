#pragma once

#include "core/FrameClock.h"
#include "core/Replay.h"
#include "core/SnapshotKeySource.h"

#include <cstdint>

// Plays a replay back: every restart, which the controller makes once at the
// start of each tick, moves to the next recorded frame, returns its frame
// time and puts its held keys into the key source that the game reads.
class ReplayFrameClock : public FrameClock {
public:
    // Neither the replay nor the key source is owned; both must outlive the clock.
    ReplayFrameClock(const Replay& replay, SnapshotKeySource& keys);

    // Past the last frame: no time passes and no key is held.
    sf::Time restart() override;

    bool hasFramesLeft() const;
    std::int64_t getFramesPlayed() const;

private:
    const Replay& replay;
    SnapshotKeySource& keys;
    std::size_t runIndex;
    std::int64_t playedInRun;
    std::int64_t framesPlayed;
};
