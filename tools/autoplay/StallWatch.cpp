#include "StallWatch.h"

#include <algorithm>

StallWatch::StallWatch(long frameLimit) : frameLimit(frameLimit), stalledFor(0), longestStall(0) {}

bool StallWatch::afterFrame(const std::optional<Place>& walking) {
    if (!walking) {
        stalledFor = 0;
        return false;
    }
    if (level != walking->level) {
        // Another level, or the same one come back to: its cells count anew.
        level = walking->level;
        reached.clear();
    }
    stalledFor = reached.insert(walking->cell).second ? 0 : stalledFor + 1;
    longestStall = std::max(longestStall, stalledFor);
    return stalledFor == frameLimit;
}

long StallWatch::getLongestStall() const {
    return longestStall;
}
