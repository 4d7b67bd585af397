/*
 * Checks how a dungeon level becomes a group of enemies. A level selects a roster, one random draw
 * selects a group from it, and the resulting encounter names its strongest type, lends its map
 * figure and creates the enemies for battle. Tests that depend on the draw pass in a source with a
 * fixed number, while the others use the shared random sequence or build the encounter directly.
 * The guardian has its own factory function and must not appear in any tested roster.
 */
#include "core/InvalidArgumentException.h"
#include "core/Random.h"
#include "core/RandomSource.h"
#include "core/TextureId.h"
#include "enemies/Encounter.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyKind.h"
#include "rules/Entity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <vector>

namespace {

using Group = Encounter::Group;
using Kind = EnemyKind::Type;

// Hands out the same number every time and counts how often it was asked.
class FixedSource : public RandomSource {
public:
    explicit FixedSource(int value) : value(value) {}
    int next() override {
        ++draws;
        return value;
    }
    // Returned unchanged by each call, so a test knows which group the draw must pick.
    int value;
    int draws = 0;
};

TEST(Encounter, FirstLevelAlwaysBringsTwoBatsWithoutDrawing) {
    Random::seed(4);
    // The counter belongs to the shared generator, so even a draw whose result is thrown away
    // would show.
    const std::uint64_t before = Random::getDrawCount();
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(Encounter::draw(1).getTypes(), (Group{Kind::Bat, Kind::Bat}));
    }
    EXPECT_EQ(Random::getDrawCount(), before) << "the first level's random sequence moved";
    FixedSource source(3);
    EXPECT_EQ(Encounter::draw(1, source).getTypes(), (Group{Kind::Bat, Kind::Bat}));
    EXPECT_EQ(source.draws, 0);
    // A default encounter equals the one of level 1.
    EXPECT_EQ(Encounter().getTypes(), (Group{Kind::Bat, Kind::Bat}));
    EXPECT_EQ(Encounter().getDungeonLevel(), 1);
}

class EncounterRoster : public testing::TestWithParam<int> {};

// Every group of a level holds kinds that have come by then, never the
// guardian, and a kind's first level brings it.
TEST_P(EncounterRoster, HoldsOnlyKindsThatHaveComeAndNeverTheGuardian) {
    const int level = GetParam();
    const std::vector<Group>& roster = Encounter::getRoster(level);
    // An empty roster would let the loops below pass without checking anything.
    ASSERT_FALSE(roster.empty());
    std::set<int> brought;
    for (const Group& group : roster) {
        ASSERT_FALSE(group.empty());
        EXPECT_LE(group.size(), 3u) << "the battle's column holds three enemies";
        for (int type : group) {
            const EnemyKind* kind = EnemyKind::find(type);
            // Has to stop the test here, as the pointer is dereferenced next.
            ASSERT_NE(kind, nullptr) << type;
            EXPECT_LE(kind->firstLevel, level) << "type " << type;
            EXPECT_NE(type, Kind::Warden);
            brought.insert(type);
        }
    }
    // The other direction: a kind whose first level is this one must be in some group. On a level
    // where no kind starts, this loop has nothing to check.
    for (const EnemyKind& kind : EnemyKind::all()) {
        if (kind.firstLevel == level && kind.type != Kind::Warden) {
            EXPECT_EQ(brought.count(kind.type), 1u) << "type " << kind.type << " never comes";
        }
    }
}

// One draw picks the group: the draw modulo the roster's size, each group in turn.
TEST_P(EncounterRoster, OneDrawPicksEachGroupInTurn) {
    const int level = GetParam();
    const std::vector<Group>& roster = Encounter::getRoster(level);
    // Two rounds, so that the modulo wraps: with three groups, draws 0 to 5 must pick 0, 1, 2, 0,
    // 1, 2.
    for (int value = 0; value < 2 * static_cast<int>(roster.size()); ++value) {
        FixedSource source(value);
        const Encounter encounter = Encounter::draw(level, source);
        // A roster with a single group leaves nothing to choose, so it must not use up a draw.
        EXPECT_EQ(source.draws, roster.size() > 1 ? 1 : 0);
        EXPECT_EQ(encounter.getTypes(), roster[static_cast<std::size_t>(value) % roster.size()]);
        EXPECT_EQ(encounter.getDungeonLevel(), level);
        EXPECT_FALSE(encounter.isGuardian());
    }
}

// Range leaves out its end, so levels 1 to 7 are run.
INSTANTIATE_TEST_SUITE_P(EveryLevelAndBeyond, EncounterRoster, testing::Range(1, 8));

TEST(Encounter, DeeperLevelsBringMoreThanOneKindOfGroup) {
    for (int level = 2; level <= Encounter::guardianLevel; ++level) {
        EXPECT_GT(Encounter::getRoster(level).size(), 1u) << level;
    }
    EXPECT_EQ(Encounter::getRoster(1).size(), 1u);
}

TEST(Encounter, LevelOutsideTheCavesIsAnError) {
    // Both sides of the valid range, including the first level past the maximum. The roster, the
    // draw and the constructor must each refuse them.
    for (int level : {0, -1, EnemyKind::maxDungeonLevel + 1}) {
        EXPECT_THROW(Encounter::getRoster(level), InvalidArgumentException) << level;
        EXPECT_THROW(Encounter::draw(level), InvalidArgumentException) << level;
        EXPECT_THROW(Encounter(level, {Kind::Bat}), InvalidArgumentException) << level;
    }
    EXPECT_THROW(Encounter(2, {}), InvalidArgumentException);
    // One unknown type spoils the whole group, even beside a known one.
    EXPECT_THROW(Encounter(2, {Kind::Bat, 17}), InvalidArgumentException);
}

// A group on a level, with the type and the map texture that must come out of it.
struct StrongestCase {
    const char* name;
    int level;
    Group types;
    int strongest;
    int mapTexture;
};

// GoogleTest uses this to print the parameter of a failing case; without it the raw bytes would be
// shown.
std::ostream& operator<<(std::ostream& out, const StrongestCase& strongest) {
    return out << strongest.name;
}

class StrongestKind : public testing::TestWithParam<StrongestCase> {};

TEST_P(StrongestKind, LendsTheWandererItsMapFigure) {
    const StrongestCase& expected = GetParam();
    const Encounter encounter(expected.level, expected.types);
    EXPECT_EQ(encounter.getStrongestType(), expected.strongest);
    EXPECT_EQ(encounter.getMapFigure().texture, expected.mapTexture);
    // Checks the table itself too: no member may be worth more experience on this level than the
    // type named as strongest.
    for (int type : expected.types) {
        EXPECT_LE(EnemyKind::find(type)->experienceAt(expected.level),
                  EnemyKind::find(expected.strongest)->experienceAt(expected.level));
    }
}

// Bat and spider come in both orders, so neither the first nor the last place in the group can
// decide the result.
INSTANTIATE_TEST_SUITE_P(
    Groups, StrongestKind,
    testing::Values(
        StrongestCase{"two bats", 1, {Kind::Bat, Kind::Bat}, Kind::Bat, TextureId::MapEnemy},
        StrongestCase{"a bat before a spider",
                      2,
                      {Kind::Bat, Kind::Spider},
                      Kind::Spider,
                      TextureId::MapSpider},
        StrongestCase{"a spider before a bat",
                      2,
                      {Kind::Spider, Kind::Bat},
                      Kind::Spider,
                      TextureId::MapSpider},
        StrongestCase{"a sporeling last",
                      4,
                      {Kind::Bat, Kind::Spider, Kind::Sporeling},
                      Kind::Sporeling,
                      TextureId::MapSporeling},
        StrongestCase{"the guardian",
                      5,
                      {Kind::Spider, Kind::Sporeling, Kind::Warden},
                      Kind::Warden,
                      TextureId::MapWarden}));

TEST(Encounter, MakesItsEnemiesInOrderForItsLevelOnTheEnemiesTeam) {
    const Encounter encounter(4, {Kind::Sporeling, Kind::Bat, Kind::Bat});
    const auto enemies = encounter.createEnemies();
    ASSERT_EQ(enemies.size(), 3u);
    int reward = 0;
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        // The list holds Entity pointers, and the type and dungeon level are read through Enemy.
        const auto* enemy = dynamic_cast<const Enemy*>(enemies[i].get());
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(enemy->getType(), encounter.getTypes()[i]);
        EXPECT_EQ(enemy->getDungeonLevel(), 4);
        // The factory leaves an enemy on team -1, so createEnemies has to put each one on the
        // enemies' side.
        EXPECT_EQ(enemy->getTeamId(), 1);
        reward += enemy->getExperienceReward();
    }
    // The reward of the encounter must be the sum over the enemies it creates, so the two
    // calculations cannot drift apart.
    EXPECT_EQ(encounter.getExperienceReward(), reward);
    // The two bats share one pair, and the sporeling's pair comes first, as it does in the group.
    EXPECT_EQ(encounter.countByType(),
              (std::vector<std::pair<int, int>>{{Kind::Sporeling, 1}, {Kind::Bat, 2}}));
}

TEST(Encounter, GuardianIsTheStrongestEnemyOfItsLevelAndComesLastWithAnEscort) {
    const Encounter guardian = Encounter::guardian();
    EXPECT_TRUE(guardian.isGuardian());
    EXPECT_EQ(guardian.getDungeonLevel(), Encounter::guardianLevel);
    ASSERT_GE(guardian.getTypes().size(), 2u) << "an escort comes with it";
    EXPECT_EQ(guardian.getTypes().back(), Kind::Warden);
    // Together with the check above, this means that the only warden is the last one in the group.
    EXPECT_EQ(std::count(guardian.getTypes().begin(), guardian.getTypes().end(), Kind::Warden), 1);
    const auto enemies = guardian.createEnemies();
    // The entity belongs to the enemies list, which must stay alive as long as this reference is
    // used.
    const Entity& warden = *enemies.back();
    for (const EnemyKind& kind : EnemyKind::all()) {
        // The comparisons below are strict, so the warden would fail against itself.
        if (kind.type == Kind::Warden) {
            continue;
        }
        EXPECT_GT(warden.getAttribute(BattleEnums::MaxHealth),
                  kind.attributeAt(BattleEnums::MaxHealth, Encounter::guardianLevel))
            << "type " << kind.type;
        EXPECT_GT(warden.getExperienceReward(), kind.experienceAt(Encounter::guardianLevel));
    }
}

} // namespace
