#pragma once

#include "CavePath.h"

#include <optional>
#include <set>

// Notices a party that gets nowhere: frame after frame on a level without
// reaching a cell of it for the first time, and with no battle, menu, message
// or other scene on top in between.
class StallWatch {
public:
    struct Place {
        int level;
        CavePath::Cell cell;
    };

    explicit StallWatch(long frameLimit);

    // After each frame: where the party stands while a level is on top, or
    // nothing while another scene is. True on the frame the party has got
    // nowhere for the limit.
    bool afterFrame(const std::optional<Place>& walking);
    // The most frames the party has got nowhere in a row.
    long getLongestStall() const;

private:
    long frameLimit;
    long stalledFor;
    long longestStall;
    std::optional<int> level;
    std::set<CavePath::Cell> reached;
};
