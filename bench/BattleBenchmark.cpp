#include "BenchScreen.h"

#include "core/GameController.h"
#include "enemies/EnemyFactory.h"
#include "rules/AnimationFactory.h"
#include "rules/Party.h"
#include "rules/PartyMember.h"
#include "scenes/SceneManagerBattle.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The party against four bats, waiting for the first member's command.
// Made once: the controller keeps it on its stack for the rest of the run.
struct BattleStage {
    BattleStage() {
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
        battle = screen.getActive<SceneManagerBattle>();
        target = bats.front();
        screen.frame();
    }

    SceneManagerBattle* battle = nullptr;
    Entity* target = nullptr;
};

// One frame of the battle through the controller: update and draw into the
// render texture, with a fireball running over the first bat.
void BattleFrame(benchmark::State& state) {
    static BattleStage stage;
    for (auto _ : state) {
        if (!stage.battle->hasAnimations()) {
            stage.battle->addAnimation(AnimationFactory::createAnimation(0, stage.target));
        }
        BenchScreen::get().frame();
    }
}
BENCHMARK(BattleFrame)->Unit(benchmark::kMicrosecond);

} // namespace
