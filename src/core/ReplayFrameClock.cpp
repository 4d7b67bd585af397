/*
 * Walks the replay's runs with an index and a position inside the current run, counting played
 * frames apart for hasFramesLeft().
 */
#include "core/ReplayFrameClock.h"

ReplayFrameClock::ReplayFrameClock(const Replay& replay, SnapshotKeySource& keys)
    : replay(replay), keys(keys), runIndex(0), playedInRun(0), framesPlayed(0) {}

sf::Time ReplayFrameClock::restart() {
    const auto& runs = replay.getRuns();
    // Runs of 2 and 1 frames give the first twice, the second once, then the end.
    while (runIndex < runs.size() && playedInRun >= runs[runIndex].count) {
        ++runIndex;
        playedInRun = 0;
    }
    if (runIndex >= runs.size()) {
        keys.setHeld(KeySet());
        return sf::Time::Zero;
    }
    ++playedInRun;
    ++framesPlayed;
    keys.setHeld(runs[runIndex].keys);
    return runs[runIndex].frameTime;
}

bool ReplayFrameClock::hasFramesLeft() const {
    return framesPlayed < replay.getFrameCount();
}

std::int64_t ReplayFrameClock::getFramesPlayed() const {
    return framesPlayed;
}
