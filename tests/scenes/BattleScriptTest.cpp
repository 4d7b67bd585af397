#include "core/StreamRedirect.h"
#include "enemies/EnemyFactory.h"
#include "scenes/SceneManagerBattle.h"
#include "scenes/SceneManagerGameOver.h"
#include "support/BattleSceneFixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Whole battles started through the controller and played with keys alone,
// at the fixed frame time, so they always take the same frames.
class BattleScriptTest : public BattleSceneFixture {
protected:
    SceneManagerBattle* activeBattle() {
        return dynamic_cast<SceneManagerBattle*>(controller().getActiveScene());
    }

    // Presses and releases Confirm, a frame each, until the battle is over or
    // the frames run out: every command attacks the preselected enemy.
    void confirmUntilTheBattleEnds(int maxFrames) {
        for (int frames = 0; frames < maxFrames && activeBattle() != nullptr; frames += 2) {
            tap(confirm);
        }
    }
};

TEST_F(BattleScriptTest, AStrongHeroWinsAndTheDungeonComesBack) {
    PartyMember* hero = addMember(100, 100, 1000);
    Entity* bat = EnemyFactory::create(0);
    const int reward = bat->getExperienceReward();
    controller().startBattle({bat});
    ASSERT_NE(activeBattle(), nullptr);

    confirmUntilTheBattleEnds(600);
    ASSERT_EQ(activeBattle(), nullptr) << "the battle ended";
    EXPECT_EQ(controller().getSceneCount(), 1);
    EXPECT_NE(dynamic_cast<RecordingScene*>(controller().getActiveScene()), nullptr);
    EXPECT_EQ(hero->getExperience(), reward);
    EXPECT_FALSE(hero->isDead());
    EXPECT_EQ(hero->getNode(), nullptr);
}

TEST_F(BattleScriptTest, AFallenPartyEndsAtTheMainMenuThroughTheGameOver) {
    PartyMember* hero = addMember(30, 10, 1);
    Entity* bat = EnemyFactory::create(0);
    bat->setAttribute(BattleEnums::Strength, 1000);
    bat->setAttribute(BattleEnums::Speed, 5);
    controller().startBattle({bat});
    ASSERT_NE(activeBattle(), nullptr);

    std::ostringstream output;
    {
        const StreamRedirect captured(std::cout, output);
        confirmUntilTheBattleEnds(3000);
    }
    EXPECT_TRUE(hero->isDead());
    EXPECT_EQ(output.str(), "Game Over!\n");
    ASSERT_EQ(controller().getSceneCount(), 2);
    EXPECT_NE(dynamic_cast<SceneManagerGameOver*>(controller().getActiveScene()), nullptr);

    // The last command's Space may still be held down as the picture comes:
    // only a press that starts while the picture shows closes it.
    keys.press(confirm);
    controller().tick();
    EXPECT_NE(dynamic_cast<SceneManagerGameOver*>(controller().getActiveScene()), nullptr);
    keys.release(confirm);
    controller().tick();
    tap(confirm);
    EXPECT_EQ(controller().getSceneCount(), 1);
    EXPECT_NE(dynamic_cast<RecordingScene*>(controller().getActiveScene()), nullptr);
}

} // namespace
