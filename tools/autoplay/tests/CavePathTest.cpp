// The autoplayer's ways through a cave: shortest, and around the cells it is
// told to keep off (where wanderers stand) whenever a way leads around them.
#include "CavePath.h"

#include "dungeon/Map.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A room of open floor, five cells wide and three high.
class CavePathRoom : public ::testing::Test {
protected:
    void SetUp() override {
        for (unsigned x = 0; x < 5; ++x) {
            for (unsigned y = 0; y < 3; ++y) {
                room.setFloor(x, y);
            }
        }
    }

    Map room{5, 3};
    const CavePath::Cell west{0, 1};
    const CavePath::Cell east{4, 1};
};

TEST_F(CavePathRoom, GoesStraightWhenNothingIsInTheWay) {
    const auto path = CavePath::find(room, west, {east});
    ASSERT_TRUE(path);
    EXPECT_EQ(path->size(), 4u);
    EXPECT_EQ(path->back(), east);
}

TEST_F(CavePathRoom, GoesAroundTheCellsToAvoid) {
    const CavePath::Cell wanderer{2, 1};
    const auto path = CavePath::find(room, west, {east}, {wanderer});
    ASSERT_TRUE(path);
    EXPECT_EQ(path->size(), 6u) << "one step aside and one back";
    EXPECT_EQ(std::count(path->begin(), path->end(), wanderer), 0);
    EXPECT_EQ(path->back(), east);
}

TEST_F(CavePathRoom, FindsNoWayWhereTheCellsToAvoidCloseIt) {
    EXPECT_FALSE(CavePath::find(room, west, {east}, {{2, 0}, {2, 1}, {2, 2}}));
    EXPECT_TRUE(CavePath::find(room, west, {east}, {{2, 0}, {2, 2}}));
}

} // namespace
