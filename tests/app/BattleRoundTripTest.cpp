// The whole way of a battle in the running game: a wanderer touches the
// party, the battle covers the level, the fight is won, and the party stands
// again where it stood, on the same level, with the wanderer gone.
#include "core/StreamRedirect.h"
#include "dungeon/MapEventEnemy.h"
#include "rules/BattleEnums.h"
#include "rules/Party.h"
#include "rules/PartyMember.h"
#include "scenes/SceneManagerBattle.h"
#include "scenes/SceneManagerDungeon.h"
#include "scenes/SceneManagerMainMenu.h"
#include "support/ScriptedGame.h"

#include <gtest/gtest.h>

#include <iostream>

namespace {

using BattleRoundTrip = ScriptedGame;

MapEventEnemy* firstWanderer(SceneManagerDungeon& level) {
    for (const auto& event : level.getEvents()) {
        if (auto* wanderer = dynamic_cast<MapEventEnemy*>(event.get())) {
            return wanderer;
        }
    }
    return nullptr;
}

bool isBattle(Scene* scene) {
    return dynamic_cast<SceneManagerBattle*>(scene) != nullptr;
}

TEST_F(BattleRoundTrip, WonBattleLeavesThePartyWhereItStoodWithoutTheWanderer) {
    const StreamRedirect quiet(std::cout);
    controller().seedRun(5);
    pushScene<SceneManagerMainMenu>(&target, 640, 480);
    tap(sf::Keyboard::Space);
    auto* level = dynamic_cast<SceneManagerDungeon*>(controller().getActiveScene());
    ASSERT_NE(level, nullptr);
    for (PartyMember* member : controller().getParty()->getMembers()) {
        // Every plain attack fells a bat, and the party always acts first.
        member->setAttribute(BattleEnums::Strength, 1000);
        member->setAttribute(BattleEnums::Speed, 1000);
    }

    MapEventEnemy* wanderer = firstWanderer(*level);
    ASSERT_NE(wanderer, nullptr);
    const sf::Transform partyPlace = level->getPartyNode()->getTransform();
    wanderer->getNode()->setTransform(partyPlace);
    controller().tick();
    ASSERT_TRUE(isBattle(controller().getActiveScene())) << "the touch starts a battle";
    EXPECT_FALSE(controller().getActiveScene()->isTransparent()) << "the battle covers the level";

    for (int taps = 0; taps < 300 && isBattle(controller().getActiveScene()); ++taps) {
        tap(sf::Keyboard::Space);
    }
    EXPECT_EQ(controller().getActiveScene(), level) << "the won battle is gone";
    EXPECT_EQ(controller().getDungeonLevel(), 1);
    const sf::Transform standing = level->getPartyNode()->getTransform();
    for (int i = 0; i < 9; ++i) {
        EXPECT_FLOAT_EQ(standing.getMatrix()[i], partyPlace.getMatrix()[i]);
    }
    EXPECT_NE(firstWanderer(*level), wanderer) << "the wanderer left the map";
}

} // namespace
