#pragma once

#include "core/Replay.h"

#include <cstdint>
#include <string>
#include <vector>

// A run kept so that it can be continued: where the random sequences stood
// when it began, the seed base of its dungeon, and every frame played since,
// with its time and keys. Runs are exactly reproducible, so playing the
// frames again from that start brings the run back as it was; the check
// tells whether it did.
struct RunSave {
    // The file format this game writes and reads.
    static constexpr int formatVersion = 1;

    // The game that kept it: only the same version plays the frames the same.
    std::string gameVersion;
    std::uint32_t randomState = 0;
    // The level-up engine, in the text form its stream operators use.
    std::string engineState;
    std::int32_t seedBase = 0;
    // The actions waiting for their key's release as the run's first frame began.
    std::vector<bool> latched;
    // What the run looked like when it was kept (GameController::describeRunState).
    std::string check;
    Replay frames;
};
