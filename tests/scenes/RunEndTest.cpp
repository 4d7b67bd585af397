// How a run ends, won or lost, and what is kept and shown of it; the
// wanderers deeper levels bring and the word on the bag before the first battle.
#include "core/DungeonConfiguration.h"
#include "core/RunRecords.h"
#include "core/StreamRedirect.h"
#include "dungeon/MapEventEnemy.h"
#include "dungeon/MapEventGuardian.h"
#include "dungeon/MapEventStairs.h"
#include "enemies/EnemyKind.h"
#include "rules/CharacterClass.h"
#include "rules/ItemFactory.h"
#include "rules/Party.h"
#include "rules/PartyMember.h"
#include "scenegraph/AnimatedNode.h"
#include "scenes/RunEnding.h"
#include "scenes/SceneManagerDungeon.h"
#include "scenes/SceneManagerGameOver.h"
#include "scenes/SceneManagerRunSummary.h"
#include "support/RecordingGame.h"
#include "support/ScriptedGame.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Key = sf::Keyboard::Key;

// The using declarations make the limit and the spawn callable from the tests, and the inherited
// constructors let pushScene build this class like the level it derives from.
class OpenDungeon : public SceneManagerDungeon {
public:
    using SceneManagerDungeon::SceneManagerDungeon;
    using SceneManagerDungeon::setWandererLimit;
    using SceneManagerDungeon::spawnEnemy;
};

// The bottom of the stack, as the main menu is in the game.
class Bottom : public SceneManager {
public:
    explicit Bottom(sf::RenderTarget* target) : SceneManager(target, 640, 480) {}
    // Staying unfinished keeps this scene on the stack, so there is a scene to return to when
    // everything above it goes.
    bool isFinished() override { return false; }

protected:
    void onUpdate() override {}
};

// Each test starts with a party of two level 1 members, a game that records battles and messages,
// and Bottom as the lowest scene. No run has begun yet; the tests begin one through the story
// themselves.
class RunEnd : public ScriptedGame {
protected:
    void SetUp() override {
        ScriptedGame::SetUp();
        game = installRecordingGame(context.get(), &target, true);
        auto* party = new Party();
        for (int i = 0; i < 2; ++i) {
            party->addMember(CharacterClass::getCharacterClass(0)->createPartyMember())
                ->setTeamId(0);
        }
        controller().setParty(party);
        pushScene<Bottom>(&target);
    }

    void TearDown() override {
        // The levels are unwound while the base fixture still stands, since they were given its
        // target to draw on.
        controller().returnToMainMenu();
        ScriptedGame::TearDown();
    }

    // A run of five levels, walked down to the last one.
    SceneManagerDungeon* goToTheLastLevel() {
        // Configuration and story are started by hand with the same 300, which the record of the
        // won run later shows as its seed.
        controller().setDungeonConfiguration(new DungeonConfiguration(5, 300));
        context.getStory().begin(300);
        // Building levels writes to std::cout; the redirect sends that into output until the
        // function returns.
        const StreamRedirect quiet(std::cout, output);
        for (int level = 1; level <= 5; ++level) {
            controller().descendLevel();
        }
        return dynamic_cast<SceneManagerDungeon*>(controller().getActiveScene());
    }

    // Returns the first event of the wanted type, or null. The scene keeps ownership, so the
    // pointer is good only while the event remains in its list.
    template <typename Event> static Event* findEvent(SceneManagerMoveable& scene) {
        for (const auto& event : scene.getEvents()) {
            if (auto* wanted = dynamic_cast<Event*>(event.get())) {
                return wanted;
            }
        }
        return nullptr;
    }

    static MapEventStairs* downStairs(SceneManagerMoveable& scene) {
        for (const auto& event : scene.getEvents()) {
            // Stairs up and stairs down share one class, so the type alone does not decide; the
            // direction is asked as well.
            auto* stairs = dynamic_cast<MapEventStairs*>(event.get());
            if (stairs != nullptr && stairs->isGoingDown()) {
                return stairs;
            }
        }
        return nullptr;
    }

    static void putFeetOn(SceneManagerMoveable& scene, int x, int y) {
        sf::Transform transform;
        // Cells are 32 pixels wide. The figure's top goes 14 above the cell's, so feet that begin
        // 22 below the figure's top begin 8 inside the cell: for y = 3 the figure stands at 82 and
        // the feet at 104, in the cell from 96 to 128.
        transform.translate(32.f * x, 32.f * y - 14.f);
        scene.getPartyNode()->setTransform(transform);
    }

    void tickQuietly(int frames = 1) {
        const StreamRedirect quiet(std::cout, output);
        for (int frame = 0; frame < frames; ++frame) {
            controller().tick();
        }
    }

    RecordingGame* game = nullptr;
    // The runs that ended, as the records got them.
    std::vector<RunRecord> records() { return context.get().records.read(); }
    std::ostringstream output;
};

TEST_F(RunEnd, TheLastLevelsGuardianBarsTheWayOutUntilItFallsAndLeavingWinsTheRun) {
    SceneManagerDungeon* last = goToTheLastLevel();
    ASSERT_NE(last, nullptr);
    ASSERT_TRUE(last->isGuardianStanding());
    MapEventStairs* stairs = downStairs(*last);
    ASSERT_NE(stairs, nullptr);
    EXPECT_TRUE(stairs->leadsNowhere());
    EXPECT_FALSE(last->isWayOutOpen());
    EXPECT_EQ(last->countWanderers(), 1) << "the guardian is no wanderer";

    // Touching the guardian starts its battle, which the party wins at once.
    MapEventGuardian* guardian = findEvent<MapEventGuardian>(*last);
    ASSERT_NE(guardian, nullptr);
    EXPECT_TRUE(guardian->getEncounter().isGuardian());
    auto* figure = dynamic_cast<AnimatedNode*>(guardian->getNode());
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->getSpriteBounds().height, 60.f) << "larger than a wanderer";
    // The cell is chosen anew from the same map rather than read from the figure, so the battle
    // that follows also shows that the guardian stands where chooseCell puts it.
    const std::optional<MapEventGuardian::Cell> cell = MapEventGuardian::chooseCell(last->getMap());
    ASSERT_TRUE(cell.has_value());
    putFeetOn(*last, cell->first, cell->second);
    tickQuietly(2);
    ASSERT_EQ(game->battles.size(), 1u);
    ASSERT_EQ(controller().getActiveScene(), last);
    EXPECT_FALSE(last->isGuardianStanding());
    EXPECT_FALSE(stairs->leadsNowhere());

    // The controller's descent below the last level still does nothing.
    controller().descendLevel();
    EXPECT_EQ(controller().getDungeonLevel(), 5);
    EXPECT_EQ(controller().getActiveScene(), last);

    // The stairs that led nowhere before the battle are now the way out. Space is held for one
    // frame and let go for another, so the tap below counts as a fresh press.
    putFeetOn(*last, last->getMap().endX, last->getMap().endY);
    keys.press(Key::Space);
    tickQuietly();
    keys.release(Key::Space);
    tickQuietly();
    auto* picture = dynamic_cast<SceneManagerGameOver*>(controller().getActiveScene());
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->isVictory());
    ASSERT_EQ(records().size(), 1u);
    EXPECT_EQ(records()[0].outcome, RunRecord::Outcome::Won);
    EXPECT_EQ(records()[0].ending, "left the caves");
    EXPECT_EQ(records()[0].deepestLevel, 5);
    EXPECT_EQ(records()[0].seed, 300u);

    // A fresh Confirm closes the picture onto the summary, the next one onto the menu.
    tap(Key::Space);
    auto* summary = dynamic_cast<SceneManagerRunSummary*>(controller().getActiveScene());
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->getLines().front(), "You left the caves!");
    EXPECT_EQ(summary->getRecord().ending, "left the caves");
    tap(Key::Space);
    EXPECT_NE(dynamic_cast<Bottom*>(controller().getActiveScene()), nullptr);
    EXPECT_EQ(controller().getDungeonLevel(), 0);
}

TEST_F(RunEnd, ARunEndsOnceAndOnlyWhileItRuns) {
    context.getStory().begin(7);
    // Three felled enemies make one won battle; equal kinds are then counted together in the
    // record, 2 bats and 1 spider.
    context.getStory().noteBattleWon({EnemyKind::Bat, EnemyKind::Bat, EnemyKind::Spider});
    const std::optional<RunRecord> left = RunEnding::left(context.get());
    ASSERT_TRUE(left.has_value());
    EXPECT_EQ(left->outcome, RunRecord::Outcome::Left);
    EXPECT_EQ(left->battlesWon, 1);
    EXPECT_EQ(left->enemiesFelled, "2 bats, 1 cave spider");
    EXPECT_EQ(left->party,
              "Member 1: level 1, wearing nothing; Member 2: level 1, wearing nothing");
    EXPECT_FALSE(RunEnding::won(context.get()).has_value()) << "the run had ended already";
    EXPECT_EQ(records().size(), 1u);
}

TEST(RunEndWords, GroupsAreToldInWords) {
    EXPECT_EQ(RunEnding::describeGroup({{EnemyKind::Bat, 2}}), "two bats");
    EXPECT_EQ(RunEnding::describeGroup({{EnemyKind::Bat, 2}, {EnemyKind::Spider, 1}}),
              "two bats and a cave spider");
    // Groups are worded one by one and not merged: two groups of one sporeling stay "a sporeling,
    // a sporeling" and do not become two sporelings.
    EXPECT_EQ(RunEnding::describeGroup(
                  {{EnemyKind::Sporeling, 1}, {EnemyKind::Sporeling, 1}, {EnemyKind::Warden, 1}}),
              "a sporeling, a sporeling and a stone warden");
    EXPECT_EQ(RunEnding::describeFelled({}), "");
    EXPECT_EQ(SceneManagerRunSummary::formatTime(0), "0:00");
    // 725 = 12 * 60 + 5, with the seconds padded to two digits. Minutes are not carried into
    // hours, so 4500 gives 75:00, and a negative time is shown as zero.
    EXPECT_EQ(SceneManagerRunSummary::formatTime(725), "12:05");
    EXPECT_EQ(SceneManagerRunSummary::formatTime(4500), "75:00");
    EXPECT_EQ(SceneManagerRunSummary::formatTime(-3), "0:00");
}

TEST_F(RunEnd, TimeCountsOnlyWhileTheRunGoesOn) {
    RunStory& story = context.getStory();
    tickQuietly(60);
    EXPECT_EQ(story.getSecondsPlayed(), 0.f);
    story.begin(1);
    // At 60 frames a second, 120 frames make 2 seconds; the tolerance allows for the rounding of
    // 120 small additions.
    tickQuietly(120);
    EXPECT_NEAR(story.getSecondsPlayed(), 2.f, 0.01f);
    story.end(RunRecord());
    tickQuietly(60);
    EXPECT_NEAR(story.getSecondsPlayed(), 2.f, 0.01f);
    EXPECT_TRUE(story.takeEnded().has_value());
    EXPECT_FALSE(story.takeEnded().has_value()) << "shown once";
}

// Each level's wanderers come from its own roster, and each shows the figure
// of its strongest enemy.
TEST_F(RunEnd, DeeperWanderersBringTheirLevelsEnemiesAndShowTheStrongest) {
    controller().setDungeonConfiguration(new DungeonConfiguration(5, 300));
    for (const int depth : {1, 4}) {
        OpenDungeon* level = nullptr;
        {
            const StreamRedirect quiet(std::cout, output);
            level = pushScene<OpenDungeon>(&target, 640, 480, 40, 40, 300 + depth, depth);
            // The usual limit is four wanderers; 40 leaves room for the one placed at building and
            // the 30 spawned here, enough draws to meet more than one kind on level 4.
            level->setWandererLimit(40);
            for (int spawn = 0; spawn < 30; ++spawn) {
                level->spawnEnemy();
            }
        }
        std::set<int> kinds;
        for (const auto& event : level->getEvents()) {
            const auto* enemy = dynamic_cast<const MapEventEnemy*>(event.get());
            if (enemy == nullptr) {
                continue;
            }
            const Encounter& encounter = enemy->getEncounter();
            EXPECT_EQ(encounter.getDungeonLevel(), depth);
            kinds.insert(encounter.getTypes().begin(), encounter.getTypes().end());
            auto* figure = dynamic_cast<AnimatedNode*>(enemy->getNode());
            ASSERT_NE(figure, nullptr);
            // The width of the drawn figure stands in for its identity: it has to match the frame
            // of the figure the encounter names.
            EXPECT_EQ(figure->getSpriteBounds().width,
                      static_cast<float>(encounter.getMapFigure().frame.width));
        }
        if (depth == 1) {
            EXPECT_EQ(kinds, std::set<int>{EnemyKind::Bat});
        } else {
            EXPECT_GT(kinds.size(), 1u) << "level " << depth;
        }
        // The level goes before the next depth is pushed, and the pointer to it must not be used
        // after this.
        controller().returnToMainMenu();
    }
}

TEST_F(RunEnd, TheFirstWandererInViewTellsOnceOfTheBagWhileNobodyWearsAnything) {
    // Two pieces of the same kind, worn by nobody, give the count in the expected "2 x Fang
    // Knife".
    for (int i = 0; i < 2; ++i) {
        controller().getParty()->addItem(ItemFactory::getInstance()->createEquipment(0));
    }
    controller().setDungeonConfiguration(new DungeonConfiguration(5, 300));
    OpenDungeon* level = nullptr;
    {
        const StreamRedirect quiet(std::cout, output);
        level = pushScene<OpenDungeon>(&target, 640, 480, 30, 30, 42, 1);
    }
    tickQuietly();
    auto bringIntoView = [&] {
        for (const auto& event : level->getEvents()) {
            if (auto* enemy = dynamic_cast<MapEventEnemy*>(event.get())) {
                // 96 pixels are three cells to the right of the party: well inside a 640 pixel
                // view, yet too far to touch it and start a battle.
                sf::Transform near = level->getPartyNode()->getTransform();
                near.translate(96.f, 0.f);
                enemy->getNode()->setTransform(near);
            }
        }
        tickQuietly();
    };
    bringIntoView();
    ASSERT_EQ(game->messages.size(), 1u);
    EXPECT_EQ(game->messages[0],
              "Your bag holds 2 x Fang Knife.\nTo put it on, press Delete\nand choose Equipment.");
    tap(Key::Space);
    {
        const StreamRedirect quiet(std::cout, output);
        level->spawnEnemy();
    }
    // The enemies, old and new, are moved into view again, so a second message would appear if the
    // first were not remembered.
    bringIntoView();
    EXPECT_EQ(game->messages.size(), 1u) << "told once";
}

} // namespace
