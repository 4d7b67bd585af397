// The map events on their own: contact with a cell, the chest, the
// wandering enemy's walk and its battle.
#include "core/GameController.h"
#include "core/Random.h"
#include "dungeon/DungeonTestSupport.h"
#include "dungeon/MapEventChest.h"
#include "dungeon/MapEventEnemy.h"
#include "dungeon/MapEventGuardian.h"
#include "dungeon/MapEventTile.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyKind.h"
#include "rules/Party.h"
#include "scenegraph/Node.h"
#include "scenes/SceneManagerBattle.h"
#include "scenes/SceneManagerMessage.h"
#include "support/RecordingGame.h"
#include "support/ScriptedGame.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

const float dt = 1.f / 60.f;

// One position of the party's box and whether it sets the event off. walkOn selects the kind of
// contact: true for an event that fires when the box overlaps its cell, false for one that fires
// when the party looks at it from a neighbouring cell.
struct ContactCase {
    const char* name;
    bool walkOn;
    // Left, top, width and height in pixels. A negative size runs left and up from the corner: 100
    // with a width of -8 covers 92 to 100 and so reaches into the cell, which ends at 96.
    sf::FloatRect party;
    // As the case names tell, 0 is up, 1 right, 2 down and 3 left.
    int facing;
    bool triggers;
};

// PrintToStringParamName turns this output into the test name, so each case name must be unique
// and hold nothing but letters, digits and underscores.
std::ostream& operator<<(std::ostream& out, const ContactCase& contact) {
    return out << contact.name;
}

class TileContact : public testing::TestWithParam<ContactCase> {};

// The event's cell is (2, 2): pixels 64 to 96 on both axes.
TEST_P(TileContact, OverlapWithTheCellOrTheCellFaced) {
    const ContactCase& contact = GetParam();
    MapEventTile event(true, 2, 2, contact.walkOn);
    EXPECT_EQ(event.checkTrigger(contact.party, contact.facing, dt), contact.triggers);
}

// The cases with walkOn false agree with pushing the party's box one cell, 32 pixels, in the
// facing direction and then testing for overlap. From below, facing up, 104 becomes 72 and hits;
// two cells away, 136 becomes 104, still past the cell's end at 96. Standing on the cell and
// facing down moves 72 to 104 and misses, while the unknown direction 7 leaves the box where it
// is. Shared edges do not count as overlap.
INSTANTIATE_TEST_SUITE_P(
    Cases, TileContact,
    testing::Values(
        ContactCase{"StandingOnIt", true, {72.f, 72.f, 16.f, 16.f}, 2, true},
        ContactCase{"OnePixelInside", true, {95.f, 72.f, 16.f, 16.f}, 2, true},
        ContactCase{"SharingTheRightEdge", true, {96.f, 72.f, 16.f, 16.f}, 2, false},
        ContactCase{"SharingTheTopEdge", true, {72.f, 48.f, 16.f, 16.f}, 2, false},
        ContactCase{"NegativeSizeReachingIn", true, {100.f, 100.f, -8.f, -8.f}, 2, true},
        ContactCase{"BelowFacingUp", false, {72.f, 104.f, 16.f, 16.f}, 0, true},
        ContactCase{"BelowFacingDown", false, {72.f, 104.f, 16.f, 16.f}, 2, false},
        ContactCase{"BelowFacingLeft", false, {72.f, 104.f, 16.f, 16.f}, 3, false},
        ContactCase{"LeftFacingRight", false, {40.f, 72.f, 16.f, 16.f}, 1, true},
        ContactCase{"RightFacingLeft", false, {104.f, 72.f, 16.f, 16.f}, 3, true},
        ContactCase{"AboveFacingDown", false, {72.f, 40.f, 16.f, 16.f}, 2, true},
        ContactCase{"StandingOnItFacingAway", false, {72.f, 72.f, 16.f, 16.f}, 2, false},
        ContactCase{"UnknownFacingStaysPut", false, {72.f, 72.f, 16.f, 16.f}, 7, true},
        ContactCase{"TwoCellsAway", false, {72.f, 136.f, 16.f, 16.f}, 0, false}),
    testing::PrintToStringParamName());

class ChestEvent : public ScriptedGame {
protected:
    // The party has to be in place before a chest is triggered, because the test reads the item
    // from that party's inventory.
    void SetUp() override {
        ScriptedGame::SetUp();
        game = installRecordingGame(context.get(), &target);
        controller().setParty(new Party());
    }

    // Records the messages shown during the test. The pointer comes from installRecordingGame and
    // the fixture does not delete it.
    RecordingGame* game = nullptr;
};

TEST_F(ChestEvent, GivesOneItemOnceAndThenSaysItIsEmpty) {
    MapEventChest chest(3, 4);
    int shownOpen = 0;
    chest.setOnOpened([&shownOpen] { ++shownOpen; });
    std::ostringstream output;
    {
        // The inner block ends the redirect right after the trigger, so only what the chest prints
        // lands in output.
        const StreamRedirect capture(std::cout, output);
        chest.trigger();
    }
    EXPECT_EQ(output.str(), "Got Item\n");
    ASSERT_EQ(controller().getParty()->getInventory().size(), 1u);
    // A fatal check, because messages[0] is read straight after it.
    ASSERT_EQ(game->messages.size(), 1u);
    // The fixture's text table names the item; the message wraps the name.
    EXPECT_EQ(game->messages[0].rfind("You found a ", 0), 0u) << game->messages[0];
    EXPECT_EQ(game->messages[0].find("item."), std::string::npos) << game->messages[0];
    EXPECT_NE(dynamic_cast<SceneManagerMessage*>(controller().getActiveScene()), nullptr);
    EXPECT_TRUE(chest.isOpened());
    EXPECT_EQ(shownOpen, 1);

    for (int again = 1; again <= 2; ++again) {
        // Read afresh in each round, so the check below is about one more scene per trigger,
        // whatever the count was before.
        const int scenes = controller().getSceneCount();
        {
            const StreamRedirect capture(std::cout, output);
            chest.trigger();
        }
        EXPECT_EQ(controller().getParty()->getInventory().size(), 1u) << again;
        ASSERT_EQ(game->messages.size(), 1u + again);
        EXPECT_EQ(game->messages.back(), "The chest is empty.");
        EXPECT_EQ(controller().getSceneCount(), scenes + 1) << "a message like the first";
        EXPECT_NE(dynamic_cast<SceneManagerMessage*>(controller().getActiveScene()), nullptr);
    }
    // The same stream caught all three triggers, so a second item would have added a second line
    // here.
    EXPECT_EQ(output.str(), "Got Item\n");
    EXPECT_EQ(shownOpen, 1) << "shown open once";
    // An opened chest stays an active event, which is what lets it answer again. The enemies
    // further down are done after their one trigger.
    EXPECT_FALSE(chest.isDone());
}

// A figure with the walking feet box inside a cell.
std::unique_ptr<Node> figureAt(float left, float top, float size) {
    auto node = std::make_unique<Node>();
    // The box is set at the origin and then moved with the node, so figureAt(72, 72, 16) has
    // global bounds from 72 to 88 on both axes, inside cell (2, 2).
    node->setBoundingBox(sf::FloatRect(0.f, 0.f, size, size));
    node->translate(left, top);
    return node;
}

TEST(WanderingEnemy, BlockedOnEverySideTurnsEveryFrameAndNeverMoves) {
    const auto map = dungeontest::mapFrom({"###", "#.#", "###"});
    Node root;
    // Filling its cell: every step touches a wall.
    Node* figure = root.addChild(figureAt(32.f, 32.f, 32.f));
    // Seeding comes before the enemy is built, so a draw in its constructor would also upset the
    // count at the end.
    Random::seed(77);
    MapEventEnemy enemy(map.get(), figure, 256.f);
    // Out of reach of the figure, so checkTrigger has only the walk to carry out and must return
    // false.
    const sf::FloatRect far(500.f, 500.f, 16.f, 16.f);
    const int frames = 20;
    for (int frame = 0; frame < frames; ++frame) {
        EXPECT_FALSE(enemy.checkTrigger(far, 0, dt));
        EXPECT_EQ(figure->getGlobalBounds(), sf::FloatRect(32.f, 32.f, 32.f, 32.f));
    }
    // One direction drawn per frame, no more and no less.
    const int afterWalking = Random::next();
    // Replays the sequence from the same seed: after twenty draws the next value must equal the
    // one seen after twenty frames.
    Random::seed(77);
    for (int frame = 0; frame < frames; ++frame) {
        Random::next();
    }
    EXPECT_EQ(afterWalking, Random::next());
}

TEST(WanderingEnemy, WalksStraightUntilItsWalkIsOver) {
    // The hall's floor spans 32 to 256 pixels across and 32 to 224 down. Six steps of 6 pixels
    // from 120 stay clear of its walls in any direction, so no collision can force a turn.
    const auto map = dungeontest::mapFrom({"#########", "#.......#", "#.......#", "#.......#",
                                           "#.......#", "#.......#", "#.......#", "#########"});
    Node root;
    Node* figure = root.addChild(figureAt(120.f, 120.f, 16.f));
    Random::seed(5);
    MapEventEnemy enemy(map.get(), figure, 60.f);
    const sf::FloatRect far(1000.f, 1000.f, 16.f, 16.f);
    // The first call makes the enemy choose its direction, so the measured walk starts after it.
    enemy.checkTrigger(far, 0, 0.1f);
    const sf::Vector2f direction = enemy.getWalkDirection();
    EXPECT_NEAR(std::abs(direction.x) + std::abs(direction.y), 1.f, 1e-5f);
    const sf::FloatRect before = figure->getGlobalBounds();
    for (int frame = 0; frame < 5; ++frame) {
        enemy.checkTrigger(far, 0, 0.1f);
        EXPECT_EQ(enemy.getWalkDirection(), direction);
    }
    const sf::FloatRect after = figure->getGlobalBounds();
    // Five steps of 0.1 seconds at 60 pixels per second make 30 pixels. The tolerance absorbs the
    // rounding of the summed floats.
    EXPECT_NEAR(after.left - before.left, direction.x * 30.f, 1e-3f);
    EXPECT_NEAR(after.top - before.top, direction.y * 30.f, 1e-3f);
}

class EnemyBattle : public ScriptedGame {
protected:
    void SetUp() override {
        ScriptedGame::SetUp();
        game = installRecordingGame(context.get(), &target);
    }

    RecordingGame* game = nullptr;
};

TEST_F(EnemyBattle, TouchStartsABattleAgainstTwoAndTakesTheFigureAway) {
    const auto map = dungeontest::mapFrom({"#####", "#...#", "#...#", "#...#", "#####"});
    Node root;
    Node* figure = root.addChild(figureAt(72.f, 72.f, 16.f));
    MapEventEnemy enemy(map.get(), figure, 256.f);
    // Both boxes are the same. Even if the enemy steps first, it moves 256 / 60, about 4.3 pixels,
    // and the 16 pixel boxes still overlap.
    ASSERT_TRUE(enemy.checkTrigger(sf::FloatRect(72.f, 72.f, 16.f, 16.f), 0, dt));
    enemy.trigger();
    ASSERT_EQ(game->battles.size(), 1u);
    // One entry per enemy: two for an enemy built without an encounter, three in the later test
    // whose encounter lists three types.
    EXPECT_EQ(game->battles[0], (std::vector<int>{1, 1}));
    auto* battle = dynamic_cast<SceneManagerBattle*>(controller().getActiveScene());
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->getEnemies().size(), 2u);
    EXPECT_TRUE(enemy.isDone());
    EXPECT_EQ(enemy.getNode(), nullptr);
    // A null result shows that the figure had already left the root's children when the battle was
    // triggered.
    EXPECT_EQ(root.removeChild(figure), nullptr);
}

// The types and levels of the enemies of the battle on top.
std::vector<std::pair<int, int>> enemiesInBattle() {
    std::vector<std::pair<int, int>> enemies;
    auto* battle =
        dynamic_cast<SceneManagerBattle*>(GameController::getInstance().getActiveScene());
    // Without a battle on top the list stays empty, so a comparison with the expected enemies
    // fails instead of crashing.
    if (battle != nullptr) {
        for (Entity* entity : battle->getEnemies()) {
            const auto* enemy = dynamic_cast<const Enemy*>(entity);
            // An entity that is not an Enemy shows up as -1, which matches none of the expected
            // pairs.
            enemies.emplace_back(enemy ? enemy->getType() : -1,
                                 enemy ? enemy->getDungeonLevel() : -1);
        }
    }
    return enemies;
}

TEST_F(EnemyBattle, WandererStartsItsBattleAgainstTheEncounterItCarries) {
    using Kind = EnemyKind::Type;
    const auto map = dungeontest::mapFrom({"#####", "#...#", "#...#", "#...#", "#####"});
    Node root;
    Node* figure = root.addChild(figureAt(72.f, 72.f, 16.f));
    // The encounter's single level, 4, applies to each of its three types, and the battle must
    // keep their order.
    const Encounter encounter(4, {Kind::Sporeling, Kind::Spider, Kind::Bat});
    MapEventEnemy enemy(map.get(), figure, 256.f, encounter);
    EXPECT_EQ(enemy.getEncounter().getTypes(), encounter.getTypes());
    ASSERT_TRUE(enemy.checkTrigger(sf::FloatRect(72.f, 72.f, 16.f, 16.f), 0, dt));
    enemy.trigger();
    ASSERT_EQ(game->battles.size(), 1u);
    EXPECT_EQ(game->battles[0], (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(enemiesInBattle(), (std::vector<std::pair<int, int>>{
                                     {Kind::Sporeling, 4}, {Kind::Spider, 4}, {Kind::Bat, 4}}));
    EXPECT_TRUE(enemy.isDone());
    EXPECT_EQ(root.removeChild(figure), nullptr);
}

TEST_F(EnemyBattle, GuardianStandsStillWithoutDrawingUntilTouched) {
    const auto map = dungeontest::mapFrom({"#####", "#...#", "#...#", "#...#", "#####"});
    Node root;
    Node* figure = root.addChild(figureAt(64.f, 64.f, 32.f));
    MapEventGuardian guardian(figure);
    EXPECT_TRUE(guardian.getEncounter().isGuardian());
    Random::seed(12);
    // Taken after building and seeding, so the comparison covers just the frames that follow.
    const std::uint64_t draws = Random::getDrawCount();
    // Ten seconds of frames with the party out of reach, just touching its edge.
    for (int frame = 0; frame < 600; ++frame) {
        ASSERT_FALSE(guardian.checkTrigger(sf::FloatRect(96.f, 64.f, 16.f, 16.f), 0, dt));
    }
    EXPECT_EQ(figure->getGlobalBounds(), sf::FloatRect(64.f, 64.f, 32.f, 32.f));
    EXPECT_EQ(Random::getDrawCount(), draws);

    // The figure ends at 96, so a box starting at 90 overlaps it by 6 pixels, whereas the one at
    // 96 above only shared the edge.
    ASSERT_TRUE(guardian.checkTrigger(sf::FloatRect(90.f, 70.f, 16.f, 16.f), 0, dt));
    guardian.trigger();
    std::vector<std::pair<int, int>> expected;
    // Taking the types from the encounter itself keeps the test valid if the escort changes. What
    // it pins down is that each of them fights at guardianLevel.
    const Encounter escorted = Encounter::guardian();
    for (int type : escorted.getTypes()) {
        expected.emplace_back(type, Encounter::guardianLevel);
    }
    EXPECT_EQ(enemiesInBattle(), expected);
    EXPECT_TRUE(guardian.isDone());
    EXPECT_EQ(root.removeChild(figure), nullptr);
}

struct GuardianCellCase {
    const char* name;
    std::vector<std::string> rows;
    std::pair<int, int> start;
    std::pair<int, int> end;
    // Empty when no neighbour of the down stairs can hold the guardian.
    std::optional<std::pair<int, int>> cell;
};

// Used when a parameter is printed. This suite has no name generator, so the names may contain
// spaces.
std::ostream& operator<<(std::ostream& out, const GuardianCellCase& guardianCell) {
    return out << guardianCell.name;
}

class GuardianCell : public testing::TestWithParam<GuardianCellCase> {};

TEST_P(GuardianCell, StandsOnTheFirstOpenNeighbourOfTheDownStairs) {
    const GuardianCellCase& expected = GetParam();
    const auto map = dungeontest::mapFrom(expected.rows);
    std::tie(map->startX, map->startY) = expected.start;
    std::tie(map->endX, map->endY) = expected.end;
    EXPECT_EQ(MapEventGuardian::chooseCell(*map), expected.cell);
}

// The cell above is tried first, then the one to the right, and the left one serves when both are
// taken. Walls, objects, the up stairs and cells outside the map are passed over. The cell below
// is blocked in each case, so its place in the order is not fixed here.
INSTANTIATE_TEST_SUITE_P(
    Stairs, GuardianCell,
    testing::Values(
        GuardianCellCase{"open above",
                         {"#####", "#...#", "#...#", "#####"},
                         {1, 1},
                         {2, 2},
                         std::make_pair(2, 1)},
        GuardianCellCase{"wall above, open to the right",
                         {"#####", "##.##", "#...#", "#####"},
                         {2, 1},
                         {2, 2},
                         std::make_pair(3, 2)},
        GuardianCellCase{"an object above, the up stairs to the right",
                         {"#####", "##o##", "#...#", "#####"},
                         {3, 2},
                         {2, 2},
                         std::make_pair(1, 2)},
        GuardianCellCase{"at the map's edge", {"..#", ".##"}, {0, 1}, {0, 0}, std::make_pair(1, 0)},
        GuardianCellCase{"walled in", {"###", "#.#", "###"}, {-1, -1}, {1, 1}, std::nullopt}));

} // namespace
