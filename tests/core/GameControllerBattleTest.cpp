#include "core/GameController.h"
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
        controller().pushScene(std::make_unique<RecordingScene>(log, "menu"));
        controller().pushScene(std::make_unique<RecordingScene>(log, "dungeon"));
    }

    // Members alive or dead, in the party's formation.
    void setParty(const std::vector<bool>& alive) {
        auto* party = new Party();
        for (bool living : alive) {
            PartyMember* member =
                party->addMember(CharacterClass::getCharacterClass(0)->createPartyMember());
            if (!living) {
                member->setAttribute(BattleEnums::MaxHealth, 0);
            }
        }
        controller().setParty(party);
    }

    std::vector<std::string> log;
};

TEST_F(GameControllerBattleTest, StartBattlePushesABattleHoldingTheEnemiesInOrder) {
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

TEST_F(GameControllerBattleTest, DefeatRefreshesThePartyFirst) {
    setParty({true, false});
    Party* party = controller().getParty();
    controller().checkPartyDefeated();
    EXPECT_EQ(party->getMembers().size(), 1u);
    EXPECT_EQ(party->getFallen().size(), 1u);
}

} // namespace
