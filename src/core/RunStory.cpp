/*
 * Gathers the facts of one run between begin and end. begin resets everything, the calls during
 * play add to the totals, and end copies them into the caller's record and stops the run. A copy
 * of that record waits for takeEnded, while the totals stay readable until the next begin.
 */
#include "core/RunStory.h"

#include <algorithm>
#include <cmath>

// Assigning a fresh object also drops an ended record that was not taken.
void RunStory::begin(std::uint32_t runSeed) {
    *this = RunStory();
    running = true;
    seed = runSeed;
}

bool RunStory::isRunning() const {
    return running;
}

void RunStory::addPlayTime(float seconds) {
    // A double: single precision would stop counting frames after some hours.
    if (running && std::isfinite(seconds) && seconds > 0.f) {
        secondsPlayed += static_cast<double>(seconds);
    }
}

void RunStory::reachLevel(int level) {
    deepestLevel = std::max(deepestLevel, level);
}

void RunStory::noteBattleWon(const std::vector<int>& felledTypes) {
    ++battlesWon;
    for (const int type : felledTypes) {
        auto known = std::find_if(felled.begin(), felled.end(),
                                  [type](const auto& entry) { return entry.first == type; });
        if (known == felled.end()) {
            felled.emplace_back(type, 1);
        } else {
            ++known->second;
        }
    }
}

std::uint32_t RunStory::getSeed() const {
    return seed;
}

float RunStory::getSecondsPlayed() const {
    return static_cast<float>(secondsPlayed);
}

int RunStory::getDeepestLevel() const {
    return deepestLevel;
}

int RunStory::getBattlesWon() const {
    return battlesWon;
}

const std::vector<std::pair<int, int>>& RunStory::getFelled() const {
    return felled;
}

std::optional<RunRecord> RunStory::end(RunRecord record) {
    if (!running) {
        return std::nullopt;
    }
    running = false;
    record.seed = seed;
    record.deepestLevel = deepestLevel;
    // Rounded down: 59.9 seconds played are kept as 59.
    record.secondsPlayed = static_cast<int>(std::floor(secondsPlayed));
    record.battlesWon = battlesWon;
    ended = record;
    return record;
}

std::optional<RunRecord> RunStory::takeEnded() {
    std::optional<RunRecord> taken = std::move(ended);
    // An optional that was moved from still holds a value, so without the reset hasEnded would
    // stay true.
    ended.reset();
    return taken;
}

bool RunStory::hasEnded() const {
    return ended.has_value();
}
