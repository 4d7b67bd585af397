/*
 * Checks how the game controller runs a frame, keeps its stack of scenes and moves between dungeon
 * levels. Recording scenes append their updates, draws and deletions to one log in the fixture, so
 * a test ticks and compares the log with the exact order it expects. Scripted keys and a scripted
 * clock feed the same controller, while the level tests read the depth, the scene count and the
 * identity of the top scene. Where a stack is to be unwound the menu is pushed first, as the
 * lowest scene is the one that remains. The last test needs no controller and pins the numbers of
 * a standard random engine.
 */
#include "core/Configuration.h"
#include "core/GameController.h"
#include "core/DungeonConfiguration.h"
#include "scenes/SceneManagerDungeon.h"
#include "scenes/SceneManagerGameOver.h"
#include "support/RecordingScene.h"
#include "support/ScriptedGame.h"

#include <gtest/gtest.h>

namespace {

using Log = std::vector<std::string>;

class GameControllerTest : public ScriptedGame {
protected:
    // The raw pointer is taken before the move so that a test can still set the scene's flags. The
    // controller owns the scene, so the pointer must not be followed once the scene is deleted.
    RecordingScene* push(const std::string& name) {
        auto scene = std::make_unique<RecordingScene>(log, name);
        RecordingScene* pushed = scene.get();
        controller().pushScene(std::move(scene));
        return pushed;
    }

    // Swapping empties the log while the scenes go on writing to the same vector, so each call
    // returns just the lines added since the last one.
    Log takeLog() {
        Log taken;
        taken.swap(log);
        return taken;
    }

    Log log;
};

TEST_F(GameControllerTest, LatchFiresOncePerPress) {
    push("menu");
    keys.press(sf::Keyboard::Space);
    controller().tick();
    // Asking is what uses up a press: the first question answers true and sets the latch, and the
    // second finds it set.
    EXPECT_TRUE(controller().isActionTriggered(KeyAction::Confirm));
    EXPECT_FALSE(controller().isActionTriggered(KeyAction::Confirm)) << "second test in one frame";

    controller().tick();
    EXPECT_FALSE(controller().isActionTriggered(KeyAction::Confirm)) << "still held";

    // No tick falls between the release and the press, so the controller never sees the key up and
    // the latch stays set.
    keys.release(sf::Keyboard::Space);
    keys.press(sf::Keyboard::Space);
    controller().tick();
    EXPECT_FALSE(controller().isActionTriggered(KeyAction::Confirm))
        << "released and pressed again between two ticks counts as held";

    keys.release(sf::Keyboard::Space);
    controller().tick();
    // No tick follows this press. The question reads the key as it is now; only the clearing of
    // the latch depends on a tick.
    keys.press(sf::Keyboard::Space);
    EXPECT_TRUE(controller().isActionTriggered(KeyAction::Confirm))
        << "the release was seen at the start of the last tick";
}

TEST_F(GameControllerTest, LatchKeepsActionsApartAndIgnoresUntestedKeys) {
    push("menu");
    keys.press(sf::Keyboard::Up);
    keys.press(sf::Keyboard::Delete);
    // Two ticks pass with both keys held and no question asked, which shows that ticking alone
    // does not set a latch.
    controller().tick();
    controller().tick();
    EXPECT_TRUE(controller().isActionTriggered(KeyAction::Up))
        << "a held key nobody tested fires at the first test";
    // The question about Up has not used up Cancel, because each action has a latch of its own.
    EXPECT_TRUE(controller().isActionTriggered(KeyAction::Cancel));
    EXPECT_FALSE(controller().isActionTriggered(KeyAction::Down));
}

TEST_F(GameControllerTest, UpdatesFromTheTopDownToTheFirstPausingScene) {
    push("bottom");
    RecordingScene* middle = push("middle");
    RecordingScene* top = push("top");
    // The flag stops the scenes below this one, not the scene itself, so middle is still updated
    // and bottom is not.
    middle->pauses = true;
    top->pauses = false;

    controller().tick();
    EXPECT_EQ(takeLog(), (Log{"update top", "update middle", "draw top"}));
}

TEST_F(GameControllerTest, SceneLetsEverySceneBelowRunWhenNothingPauses) {
    RecordingScene* bottom = push("bottom");
    RecordingScene* top = push("top");
    bottom->pauses = false;
    top->pauses = false;

    controller().tick();
    EXPECT_EQ(takeLog(), (Log{"update top", "update bottom", "draw top"}))
        << "only the top is drawn while it is opaque";
}

TEST_F(GameControllerTest, SceneIsPushedDuringUpdateIsFirstUpdatedNextFrame) {
    bool pushed = false;
    push("menu")->onUpdateAction = [this, &pushed] {
        if (!pushed) {
            pushed = true;
            push("pushed");
        }
    };

    controller().tick();
    // The new scene is drawn in the frame that pushed it but not updated, so a scene can be on
    // screen before its first update.
    EXPECT_EQ(takeLog(), (Log{"update menu", "draw pushed"}));
    controller().tick();
    EXPECT_EQ(takeLog(), (Log{"update pushed", "draw pushed"}));
}

// Walking down from the top, window and glass let the view through and opaque ends the search.
// Drawing then runs upwards from there, and bottom is left out as it is covered.
TEST_F(GameControllerTest, DrawsFromTheLowestVisibleSceneUp) {
    push("bottom");
    push("opaque");
    push("glass")->transparent = true;
    push("window")->transparent = true;

    controller().tick();
    Log drawn;
    for (const std::string& line : takeLog()) {
        // A search limited to position 0 matches only at the start of the line, so update lines
        // are dropped.
        if (line.rfind("draw", 0) == 0) {
            drawn.push_back(line);
        }
    }
    EXPECT_EQ(drawn, (Log{"draw opaque", "draw glass", "draw window"}));
}

TEST_F(GameControllerTest, AllTransparentScenesDrawFromTheBottom) {
    push("bottom")->transparent = true;
    push("top")->transparent = true;
    controller().tick();
    // With no opaque scene to stop at, drawing starts at the lowest one. Being seen does not bring
    // an update: bottom is drawn but stays paused beneath top.
    EXPECT_EQ(takeLog(), (Log{"update top", "draw bottom", "draw top"}));
}

TEST_F(GameControllerTest, FinishedTopSceneIsDrawnOnceMoreThenDeleted) {
    push("menu");
    RecordingScene* message = push("message");
    message->transparent = true;
    message->finished = true;

    controller().tick();
    // In its last frame the message still pauses the menu, which is drawn through it but not
    // updated until the next tick.
    EXPECT_EQ(takeLog(), (Log{"update message", "draw menu", "draw message", "delete message"}));
    EXPECT_EQ(controller().getSceneCount(), 1);

    controller().tick();
    EXPECT_EQ(takeLog(), (Log{"update menu", "draw menu"}));
}

// What the callback finds on top is what the frame shows, even a scene that
// finished in it.
TEST_F(GameControllerTest, FrameDrawnCallbackSeesTheDrawnTopBeforeItLeaves) {
    push("menu");
    RecordingScene* message = push("message");
    message->finished = true;
    // The captured pointer is only compared, never followed, and the comparison has to happen
    // before the message is deleted at the end of the tick.
    controller().setFrameDrawnCallback([this, message] {
        log.push_back(controller().getActiveScene() == message ? "drawn: message" : "drawn: other");
    });

    controller().tick();
    EXPECT_EQ(takeLog(),
              (Log{"update message", "draw message", "drawn: message", "delete message"}));

    // Removed before the next tick, because the callback still holds the address of the deleted
    // message.
    controller().setFrameDrawnCallback(nullptr);
    controller().tick();
    EXPECT_EQ(takeLog(), (Log{"update menu", "draw menu"})) << "removed";
}

TEST_F(GameControllerTest, OnlyTheTopSceneIsAskedWhetherItFinished) {
    push("menu");
    // The flag has no effect under another scene, so all 3 scenes remain after the tick.
    push("finished below")->finished = true;
    push("top");
    controller().tick();
    EXPECT_EQ(controller().getSceneCount(), 3);
}

TEST_F(GameControllerTest, MainMenuRequestUnwindsAtTheEndOfTheTick) {
    push("menu");
    RecordingScene* top = push("top");
    // The request comes from inside the update of the scene that it will delete. It is therefore
    // only noted here and carried out after drawing; deleting at once would destroy the scene
    // while its own method runs.
    top->onUpdateAction = [] { GameController::getInstance().requestMainMenu(); };

    controller().tick();
    EXPECT_EQ(takeLog(), (Log{"update top", "draw top", "delete top"}));
    EXPECT_EQ(controller().getSceneCount(), 1);
}

TEST_F(GameControllerTest, DescendingCreatesLevelsUpToTheConfiguredDepth) {
    push("menu");
    // With a depth of 2 the third descent below has nowhere to go. The configuration is handed
    // over by raw pointer and is not deleted here.
    controller().setDungeonConfiguration(new DungeonConfiguration(2, 100));

    controller().descendLevel();
    Scene* level1 = controller().getActiveScene();
    EXPECT_EQ(controller().getDungeonLevel(), 1);
    controller().descendLevel();
    Scene* level2 = controller().getActiveScene();
    EXPECT_EQ(controller().getDungeonLevel(), 2);
    // Level 1 is still on the stack under level 2, so both pointers belong to living scenes and
    // their difference is meaningful.
    EXPECT_NE(level1, level2);

    controller().descendLevel();
    EXPECT_EQ(controller().getDungeonLevel(), 2) << "there is no third level";
    EXPECT_EQ(controller().getActiveScene(), level2);
    EXPECT_EQ(controller().getSceneCount(), 3);
}

TEST_F(GameControllerTest, AscendingKeepsTheLevelForALaterReturn) {
    push("menu");
    controller().setDungeonConfiguration(new DungeonConfiguration(5, 100));
    controller().descendLevel();
    Scene* level1 = controller().getActiveScene();

    // Level 1 has no way up: the call leaves the player there instead of uncovering the menu.
    controller().ascendLevel();
    EXPECT_EQ(controller().getActiveScene(), level1) << "nothing happens on level 1";
    EXPECT_EQ(controller().getDungeonLevel(), 1);

    controller().descendLevel();
    Scene* level2 = controller().getActiveScene();
    controller().descendLevel();
    Scene* level3 = controller().getActiveScene();

    // Two ascents lead from level 3 to level 1; the levels left behind are set aside, not deleted.
    controller().ascendLevel();
    controller().ascendLevel();
    EXPECT_EQ(controller().getActiveScene(), level1);
    EXPECT_EQ(controller().getDungeonLevel(), 1);

    controller().descendLevel();
    // The same pointer as on the first visit shows that the kept scene was put back and no new
    // level made.
    EXPECT_EQ(controller().getActiveScene(), level2);
    controller().descendLevel();
    EXPECT_EQ(controller().getActiveScene(), level3);
    EXPECT_EQ(controller().getDungeonLevel(), 3);
    EXPECT_EQ(controller().getSceneCount(), 4);
}

TEST_F(GameControllerTest, StairsLeadWhereALevelLiesAndEveryArrivalIsTold) {
    push("menu");
    controller().setDungeonConfiguration(new DungeonConfiguration(3, 100));
    struct Step {
        const char* name;
        // Down, up, or stay (the state before any step).
        int move;
        int level;
        // Expected answer of canTakeStairs(false). It is true from level 2 downwards and false on
        // level 1 and at the menu.
        bool up;
        // Expected answer of canTakeStairs(true). It is true while the level is below the
        // configured depth: 0, 1 and 2 of 3 allow a descent, 3 of 3 does not.
        bool down;
    };
    const Step steps[] = {
        {"at the main menu", 0, 0, false, true},
        {"onto level 1", +1, 1, false, true},
        {"onto level 2", +1, 2, true, true},
        {"onto the last level", +1, 3, true, false},
        {"back up to level 2", -1, 2, true, true},
        {"back up to level 1", -1, 1, false, true},
        {"down to the kept level 2", +1, 2, true, true},
    };
    // The steps share one controller and build on each other, so their order matters: the last
    // descent needs the level 2 that the climb left behind.
    for (const Step& step : steps) {
        if (step.move > 0) {
            controller().descendLevel();
        } else if (step.move < 0) {
            controller().ascendLevel();
        }
        EXPECT_EQ(controller().getDungeonLevel(), step.level) << step.name;
        EXPECT_EQ(controller().canTakeStairs(false), step.up) << step.name;
        EXPECT_EQ(controller().canTakeStairs(true), step.down) << step.name;
        if (step.move != 0) {
            auto* level = dynamic_cast<SceneManagerDungeon*>(controller().getActiveScene());
            ASSERT_NE(level, nullptr) << step.name;
            EXPECT_EQ(level->getLevel(), step.level) << step.name << ": told where it is";
        }
    }
}

TEST_F(GameControllerTest, ReturningToTheMenuForgetsEveryLevel) {
    RecordingScene* menu = push("menu");
    controller().setDungeonConfiguration(new DungeonConfiguration(5, 100));
    controller().descendLevel();
    controller().descendLevel();
    // Puts level 2 aside while level 1 stays on the stack, so the return to the menu has one level
    // of each kind to forget.
    controller().ascendLevel();

    controller().returnToMainMenu();
    EXPECT_EQ(controller().getActiveScene(), menu);
    EXPECT_EQ(controller().getDungeonLevel(), 0);

    controller().descendLevel();
    EXPECT_EQ(controller().getDungeonLevel(), 1);
    EXPECT_EQ(controller().getSceneCount(), 2) << "a fresh level 1, not the kept level 2";
}

TEST_F(GameControllerTest, ShowGameOverWithoutADefeatDoesNothing) {
    push("menu");
    push("battle");
    // No check has recorded a defeat before this call, so it is ignored and both scenes stay.
    controller().showGameOver();
    EXPECT_EQ(controller().getSceneCount(), 2);
}

TEST_F(GameControllerTest, FrameTimeComesFromTheFrameClock) {
    push("menu");
    // The scripted clock supplies the frame's length, so the result does not depend on real time.
    clock.setStep(sf::seconds(0.25f));
    controller().tick();
    EXPECT_FLOAT_EQ(controller().getFrameTime(), 0.25f);
}

TEST(GameControllerEngine, IsTheMinimalStandardGenerator) {
    // Each number is the one before times 16807, modulo 2147483647. From seed 1 that gives 16807
    // and then 16807 * 16807 = 282475249, which is still below the modulus.
    std::minstd_rand0 engine(1);
    EXPECT_EQ(engine(), 16807u);
    EXPECT_EQ(engine(), 282475249u);
    // This seed equals the modulus and reduces to 0, a state that multiplication could never
    // leave. The standard puts 1 in its place, so the first number is again 16807.
    std::minstd_rand0 zero(2147483647u);
    EXPECT_EQ(zero(), 16807u) << "a seed of 0 modulo 2147483647 becomes 1";
}

} // namespace
