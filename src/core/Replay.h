#pragma once

#include "core/KeySet.h"

#include <SFML/System/Time.hpp>

#include <cstdint>
#include <vector>

// A recorded run: the seed it started from and, frame by frame, the measured
// frame time and the keys held. Equal frames in a row are kept as one run.
class Replay {
public:
    // The version of the file format that this game writes and reads.
    static constexpr int formatVersion = 1;

    struct Run {
        sf::Time frameTime;
        KeySet keys;
        std::int64_t count;
    };

    explicit Replay(std::uint32_t seed = 0);
    virtual ~Replay();
    Replay(const Replay&) = default;
    Replay(Replay&&) = default;
    Replay& operator=(const Replay&) = default;
    Replay& operator=(Replay&&) = default;

    std::uint32_t getSeed() const;
    // Appends count frames (at least one), joining them to the last run when they equal it.
    void addFrames(sf::Time frameTime, const KeySet& keys, std::int64_t count = 1);
    const std::vector<Run>& getRuns() const;
    std::int64_t getFrameCount() const;

    // A recording cut short (the game was killed while it recorded) holds the
    // frames up to the cut: the line of its file where the frames stop.
    void markCut(int line);
    bool isCut() const;
    // 0 for a whole replay.
    int getCutLine() const;

private:
    std::uint32_t seed;
    std::vector<Run> runs;
    std::int64_t frameCount;
    int cutLine;
};
