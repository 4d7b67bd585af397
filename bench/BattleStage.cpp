/*
 * Sets up one shared battle on first use, then keeps pointers to its scene and first bat so that
 * later calls can restart the animation there.
 */
#include "BattleStage.h"

#include "BenchScreen.h"

#include "core/GameController.h"
#include "enemies/EnemyFactory.h"
#include "rules/AnimationFactory.h"
#include "rules/Party.h"
#include "rules/PartyMember.h"
#include "scenes/SceneManagerBattle.h"

#include <vector>

BattleStage& BattleStage::get() {
    static BattleStage stage;
    return stage;
}

BattleStage::BattleStage() {
    // Must come first: making the screen gives the controller the party read below.
    BenchScreen& screen = BenchScreen::get();
    GameController& controller = GameController::getInstance();
    for (PartyMember* member : controller.getParty()->getFormation()) {
        // Faster than the bats: the battle stops at the member's command menu.
        member->setAttribute(BattleEnums::Speed, 1000);
    }
    std::vector<Entity*> bats;
    for (int i = 0; i < 4; ++i) {
        bats.push_back(EnemyFactory::create(0));
    }
    controller.startBattle(bats);
    // Read only after startBattle: getActive casts the scene on top of the stack, and gives null
    // for another class.
    battle = screen.getActive<SceneManagerBattle>();
    target = bats.front();
    screen.frame();
}

bool BattleStage::keepFireballRunning() {
    // Whatever animation the battle still has holds back the next, so calling this every frame
    // doesn't pile them up.
    if (battle->hasAnimations()) {
        return false;
    }
    battle->addAnimation(AnimationFactory::createAnimation(0, target));
    return true;
}
