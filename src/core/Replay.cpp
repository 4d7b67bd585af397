/*
 * Stores frames run-length coded, with their total kept beside the runs so that it need not be
 * summed.
 */
#include "core/Replay.h"

Replay::Replay(std::uint32_t seed) : seed(seed), frameCount(0), cutLine(0) {}

Replay::~Replay() = default;

std::uint32_t Replay::getSeed() const {
    return seed;
}

void Replay::addFrames(sf::Time frameTime, const KeySet& keys, std::int64_t count) {
    // Because of this, every stored run has a count above zero.
    if (count <= 0) {
        return;
    }
    frameCount += count;
    // Three equal frames and a different one give runs of 3 and 1 and a frameCount of 4.
    if (!runs.empty() && runs.back().frameTime == frameTime && runs.back().keys == keys) {
        runs.back().count += count;
        return;
    }
    runs.push_back(Run{frameTime, keys, count});
}

const std::vector<Replay::Run>& Replay::getRuns() const {
    return runs;
}

std::int64_t Replay::getFrameCount() const {
    return frameCount;
}

void Replay::markCut(int line) {
    cutLine = line;
}

bool Replay::isCut() const {
    return cutLine > 0;
}

int Replay::getCutLine() const {
    return cutLine;
}
