/*
 * Takes the game controller through the start of a battle and through the defeat of a party, with
 * recording scenes in the place of the menu and the dungeon. The fixture stacks those two; a test
 * then sets a party, pushes a battle that ends at once and ticks, and the battle's own finish
 * check makes the controller judge the party. The outcome is read from the scene count, the type
 * of the top scene, the party's lists and the game-over signal. The party has to be set before the
 * tick, because it is judged within it.
 */
#include "core/GameController.h"
#include "core/GameSignalListener.h"
#include "core/GameSignals.h"
#include "enemies/EnemyFactory.h"
#include "rules/CharacterClass.h"
#include "rules/Party.h"
#include "rules/PartyMember.h"
#include "scenes/SceneManagerBattle.h"
#include "scenes/SceneManagerGameOver.h"
#include "support/RecordingScene.h"
#include "support/ScriptedGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A battle that ends at once, asking the controller about the party as the
// real battle does when it ends in defeat.
class EndingBattle : public SceneManagerBattle {
public:
    explicit EndingBattle(sf::RenderTarget* target) : SceneManagerBattle(target, 640, 480) {}
    bool isFinished() override {
        GameController::getInstance().checkPartyDefeated();
        return true;
    }
};

class GameControllerBattleTest : public ScriptedGame {
protected:
    void SetUp() override {
        ScriptedGame::SetUp();
        // The menu goes in first because unwinding stops at the lowest scene.
        controller().pushScene(std::make_unique<RecordingScene>(log, "menu"));
        controller().pushScene(std::make_unique<RecordingScene>(log, "dungeon"));
    }

    // Members alive or dead, in the party's formation.
    void setParty(const std::vector<bool>& alive) {
        // The controller receives this raw pointer at the end and nothing here deletes it.
        auto* party = new Party();
        for (bool living : alive) {
            PartyMember* member =
                party->addMember(CharacterClass::getCharacterClass(0)->createPartyMember());
            // A maximum health of 0 is what makes a member count as fallen: {false, true} gives
            // one fallen member followed by one living.
            if (!living) {
                member->setAttribute(BattleEnums::MaxHealth, 0);
            }
        }
        controller().setParty(party);
    }

    std::vector<std::string> log;
};

TEST_F(GameControllerBattleTest, StartBattlePushesABattleHoldingTheEnemiesInOrder) {
    // Both enemies come from the same id, so only their addresses tell them apart and the
    // comparison below really tests the order.
    Entity* first = EnemyFactory::create(0);
    Entity* second = EnemyFactory::create(0);
    controller().startBattle({first, second});
    auto* battle = dynamic_cast<SceneManagerBattle*>(controller().getActiveScene());
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->getEnemies(), (std::vector<Entity*>{first, second}));
    EXPECT_EQ(controller().getSceneCount(), 3);
}

TEST_F(GameControllerBattleTest, DefeatUnwindsToTheMenuAndShowsTheGameOver) {
    struct Case {
        const char* name;
        std::vector<bool> formation;
        // Hands the controller a null party instead of one without members; the formation is then
        // not used.
        bool noParty;
        bool defeated;
    };
    const Case cases[] = {
        {"everyone fallen", {false, false}, false, true},
        {"one still standing", {false, true}, false, false},
        {"an empty formation", {}, false, true},
        {"no party at all", {}, true, true},
    };
    for (const Case& c : cases) {
        // Each case inherits the stack that the one before left, so it is unwound to the menu and
        // given a new dungeon: 2 scenes before the battle.
        controller().returnToMainMenu();
        controller().pushScene(std::make_unique<RecordingScene>(log, "dungeon"));
        if (c.noParty) {
            controller().setParty(nullptr);
        } else {
            setParty(c.formation);
        }
        controller().pushScene(std::make_unique<EndingBattle>(&target));
        controller().tick();

        if (c.defeated) {
            // Both outcomes leave 2 scenes, the menu with either the game over or the dungeon
            // above it, so only the type of the top scene tells them apart.
            EXPECT_EQ(controller().getSceneCount(), 2) << c.name;
            EXPECT_NE(dynamic_cast<SceneManagerGameOver*>(controller().getActiveScene()), nullptr)
                << c.name;
        } else {
            EXPECT_EQ(controller().getSceneCount(), 2) << c.name;
            EXPECT_NE(dynamic_cast<RecordingScene*>(controller().getActiveScene()), nullptr)
                << c.name << ": back on the dungeon";
        }
    }
}

// Writes down each game-over signal with the scene on top as it was heard.
class GameOverEar : public GameSignalListener {
public:
    void onGameSignal(GameSignal signal) override {
        if (signal == GameSignal::GameOver) {
            heardOnTop.push_back(GameController::getInstance().getActiveScene());
        }
    }
    // The test casts these pointers after its ticks, so the scenes must still be alive by then.
    std::vector<Scene*> heardOnTop;
};

// The battle asks whether the party is beaten only as the controller asks it
// whether it finished, at the end of the frame: the signal must still come,
// once, with the picture on top.
TEST_F(GameControllerBattleTest, TheGameOverIsAnnouncedOnceAsItsPictureComes) {
    struct Case {
        const char* name;
        std::vector<bool> formation;
        // Through the controller's own call instead of a battle's end.
        bool showDirectly;
        std::size_t signals;
    };
    const Case cases[] = {
        {"a battle lost", {false, false}, false, 1},
        {"a battle with one still standing", {false, true}, false, 0},
        {"a defeat shown directly", {false}, true, 1},
        {"no defeat shown directly", {true}, true, 0},
    };
    for (const Case& c : cases) {
        controller().returnToMainMenu();
        controller().pushScene(std::make_unique<RecordingScene>(log, "dungeon"));
        setParty(c.formation);
        GameOverEar ear;
        // The listener is a local registered by address, so it is removed before the loop body
        // ends and destroys it.
        context.getSignals().addListener(&ear);
        if (c.showDirectly) {
            // The check has to come first, since showing the game over without a recorded defeat
            // does nothing; that is why the {true} formation gives 0 signals.
            controller().checkPartyDefeated();
            controller().showGameOver();
        } else {
            controller().pushScene(std::make_unique<EndingBattle>(&target));
        }
        // Three frames instead of one, so that a signal repeated in a later frame would raise the
        // count to 2.
        for (int frames = 0; frames < 3; ++frames) {
            controller().tick();
        }
        context.getSignals().removeListener(&ear);

        EXPECT_EQ(ear.heardOnTop.size(), c.signals) << c.name;
        for (Scene* top : ear.heardOnTop) {
            EXPECT_NE(dynamic_cast<SceneManagerGameOver*>(top), nullptr) << c.name;
        }
    }
}

TEST_F(GameControllerBattleTest, DefeatRefreshesThePartyFirst) {
    setParty({true, false});
    Party* party = controller().getParty();
    // The check moves fallen members out of the member list even when the party is not beaten:
    // {true, false} leaves one in each list.
    controller().checkPartyDefeated();
    EXPECT_EQ(party->getMembers().size(), 1u);
    EXPECT_EQ(party->getFallen().size(), 1u);
}

} // namespace
