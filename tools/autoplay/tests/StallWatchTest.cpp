#include "StallWatch.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

const long limit = 100;

StallWatch::Place at(int level, int x, int y) {
    return {level, {x, y}};
}

// Feeds the place for the frames; the frame (counted from 1) whose report
// came first, or 0 for none.
long feed(StallWatch& watch, const std::optional<StallWatch::Place>& place, long frames) {
    for (long i = 1; i <= frames; ++i) {
        if (watch.afterFrame(place)) {
            return i;
        }
    }
    return 0;
}

TEST(StallWatch, APartyStandingStillIsReportedAtTheLimitAndNotBefore) {
    StallWatch watch(limit);
    // The first frame on the cell is the arrival; the limit counts from it.
    EXPECT_EQ(feed(watch, at(1, 4, 4), 3 * limit), limit + 1);
}

TEST(StallWatch, APartyWalkingToNewCellsIsNeverReported) {
    StallWatch watch(limit);
    for (int x = 0; x < 200; ++x) {
        ASSERT_EQ(feed(watch, at(2, x, 7), limit - 1), 0) << "cell " << x;
    }
    EXPECT_EQ(watch.getLongestStall(), limit - 2);
}

TEST(StallWatch, PacingBetweenCellsReachedBeforeIsNoProgress) {
    StallWatch watch(limit);
    long reportedAt = 0;
    for (long frame = 1; frame <= 10 * limit && reportedAt == 0; ++frame) {
        // Ten frames on each of two cells in turn.
        const int x = static_cast<int>((frame - 1) / 10 % 2);
        reportedAt = watch.afterFrame(at(1, x, 3)) ? frame : 0;
    }
    // The second cell was new on frame 11, and no cell ever after.
    EXPECT_EQ(reportedAt, 11 + limit);
}

TEST(StallWatch, ABattleOrMenuBetweenIsProgress) {
    StallWatch watch(limit);
    for (int visit = 0; visit < 10; ++visit) {
        ASSERT_EQ(feed(watch, at(1, 5, 5), limit - 10), 0);
        ASSERT_EQ(feed(watch, std::nullopt, 1), 0);
    }
}

TEST(StallWatch, AnotherLevelCountsItsCellsAnew) {
    StallWatch watch(limit);
    ASSERT_EQ(feed(watch, at(1, 5, 5), limit - 10), 0);
    // Up the stairs and straight back down: the same cells, another visit.
    ASSERT_EQ(feed(watch, at(2, 5, 5), limit - 10), 0);
    ASSERT_EQ(feed(watch, at(1, 5, 5), limit - 10), 0);
    EXPECT_EQ(feed(watch, at(1, 5, 5), limit), 11);
}

} // namespace
