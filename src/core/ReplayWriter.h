#pragma once

#include "core/KeySet.h"
#include "core/Replay.h"

#include <SFML/System/Time.hpp>

#include <cstdint>
#include <optional>
#include <ostream>

// Writes a replay as the game runs, in the text form that ReplayReader reads:
//
//     cavecrawl-replay 1
//     seed 1734239999
//     16667 - *3
//     16667 Down
//     16802 -
//     16533
//     end 6
//
// After the version line and the seed, each line holds frames: the frame time
// in whole microseconds (exactly as the clock measured it), the held keys
// ("-" for none, else names joined by "+"; left out when they are the same
// as on the line before) and, after "*", how many equal frames in a row the
// line stands for. The closing "end" line counts every frame, so that a cut
// file is told from a complete one.
//
// So that a game killed while it records leaves the frames played so far, the
// writer flushes the stream once a second of play (the frame times added up),
// and so may split a run of equal frames over several lines.
class ReplayWriter {
public:
    // The most play that may go by between two flushes.
    static constexpr float flushSeconds = 1.f;

    // Writes and flushes the version and seed lines at once.
    ReplayWriter(std::ostream& out, std::uint32_t seed);
    // Finishes the replay if nobody did.
    virtual ~ReplayWriter();

    ReplayWriter(const ReplayWriter&) = delete;
    ReplayWriter& operator=(const ReplayWriter&) = delete;

    // Ignored once the replay is finished. Flushes once a second of play.
    void addFrame(sf::Time frameTime, const KeySet& keys);
    // Puts every frame so far into the stream and flushes it.
    void flush();
    // Flushes and closes the replay with its "end" line; later calls do nothing.
    void finish();
    std::int64_t getFrameCount() const;
    // False once writing to the stream failed.
    bool isGood() const;

private:
    void writePendingRun();

    std::ostream& out;
    std::optional<Replay::Run> pending;
    KeySet lastWrittenKeys;
    bool anyLineWritten;
    std::int64_t frameCount;
    bool finished;
    // The play added since the last flush.
    sf::Time sinceFlush;
};
