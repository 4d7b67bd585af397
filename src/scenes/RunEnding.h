#pragma once

#include "core/RunRecord.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class Entity;
struct Context;

// Ends the run being played and tells how: it gathers what the run's story
// kept, the party as it stands and the words for the ending into a record,
// hands it to the context's records to be kept, and leaves it in the story
// for the summary screen. A run already ended (or never begun) ends nothing.
class RunEnding {
public:
    // The party fell to these enemies: "fell to two bats on level 3".
    static std::optional<RunRecord> lost(const Context& context,
                                         const std::vector<Entity*>& enemies);
    // "left the caves".
    static std::optional<RunRecord> won(const Context& context);
    // The player quit the run from the game menu: "left on level 2".
    static std::optional<RunRecord> left(const Context& context);

    // "two bats and a cave spider": each type with its count, in order.
    static std::string describeGroup(const std::vector<std::pair<int, int>>& countByType);
    // "3 bats, 1 cave spider".
    static std::string describeFelled(const std::vector<std::pair<int, int>>& countByType);
    // "Rogue, level 3: Knife; Mage, level 2: nothing".
    static std::string describeParty();

private:
    static std::optional<RunRecord> end(const Context& context, RunRecord::Outcome outcome,
                                        const std::string& ending);
    static std::string nameOf(int type, int count);
    static std::string nowInUtc();
};
