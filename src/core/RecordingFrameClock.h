#pragma once

#include "core/FrameClock.h"
#include "core/KeySource.h"
#include "core/ReplayWriter.h"
#include "core/SnapshotKeySource.h"

#include <SFML/Window/Keyboard.hpp>

#include <vector>

// Records a run as it is played: every restart, which the controller makes
// once at the start of each tick, measures the frame time with the wrapped
// clock, takes the watched keys from the wrapped keyboard into the key source
// that the game reads for the rest of the frame, and writes both.
class RecordingFrameClock : public FrameClock {
public:
    // Nothing is owned; everything must outlive the clock.
    RecordingFrameClock(FrameClock& measured, const KeySource& keyboard,
                        std::vector<sf::Keyboard::Key> watched, SnapshotKeySource& keys,
                        ReplayWriter& writer);

    sf::Time restart() override;

    // Every key the game reads: the six action bindings and L, which levels
    // up the first party member while it is held on the map.
    static std::vector<sf::Keyboard::Key> keysTheGameReads();

private:
    FrameClock& measured;
    const KeySource& keyboard;
    std::vector<sf::Keyboard::Key> watched;
    SnapshotKeySource& keys;
    ReplayWriter& writer;
};
