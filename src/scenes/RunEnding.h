#pragma once

#include "core/RunRecord.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class Entity;

// Ends the run being played and tells how: it gathers what the run's story
// kept, the party as it stands and the words for the ending into a record,
// hands it to the controller to be kept, and leaves it for the summary
// screen. A run already ended (or never begun) ends nothing.
class RunEnding {
public:
    // The party fell to these enemies: "fell to two bats on level 3".
    static std::optional<RunRecord> lost(const std::vector<Entity*>& enemies);
    // "left the caves".
    static std::optional<RunRecord> won();
    // The player quit the run from the game menu: "left on level 2".
    static std::optional<RunRecord> left();

    // "two bats and a cave spider": each type with its count, in order.
    static std::string describeGroup(const std::vector<std::pair<int, int>>& countByType);
    // "3 bats, 1 cave spider".
    static std::string describeFelled(const std::vector<std::pair<int, int>>& countByType);
    // "Rogue, level 3: Knife; Mage, level 2: nothing".
    static std::string describeParty();

private:
    static std::optional<RunRecord> end(RunRecord::Outcome outcome, const std::string& ending);
    static std::string nameOf(int type, int count);
    static std::string nowInUtc();
};
