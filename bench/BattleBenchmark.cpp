#include "app/CaveCrawlGame.h"
#include "core/FixedFrameClock.h"
#include "core/GameController.h"
#include "core/ScriptedKeySource.h"
#include "enemies/EnemyFactory.h"
#include "rules/AnimationFactory.h"
#include "rules/CharacterClass.h"
#include "rules/Party.h"
#include "rules/PartyMember.h"
#include "scenes/SceneManagerBattle.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// A battle of two party members against four bats, waiting for the first
// member's command, as the game shows it in a 640 x 480 window. Made once:
// the controller keeps it on its stack for the rest of the run.
struct BattleStage {
    BattleStage() {
        renderTexture.create(640, 480);
        GameController& controller = GameController::getInstance();
        controller.setKeySource(&keys);
        controller.setFrameClock(&clock);
        controller.setRenderTarget(&renderTexture);
        controller.setGame(std::make_unique<CaveCrawlGame>());
        auto* party = new Party();
        for (int i = 0; i < 2; ++i) {
            PartyMember* member =
                party->addMember(CharacterClass::getCharacterClass(0)->createPartyMember());
            // Faster than the bats: the battle stops at the member's command menu.
            member->setAttribute(BattleEnums::Speed, 1000);
            member->setTeamId(0);
        }
        controller.setParty(party);
        std::vector<Entity*> bats;
        for (int i = 0; i < 4; ++i) {
            bats.push_back(EnemyFactory::create(0));
        }
        controller.startBattle(bats);
        battle = dynamic_cast<SceneManagerBattle*>(controller.getActiveScene());
        target = bats.front();
        controller.tick();
    }

    ScriptedKeySource keys;
    FixedFrameClock clock;
    sf::RenderTexture renderTexture;
    SceneManagerBattle* battle = nullptr;
    Entity* target = nullptr;
};

// One frame of the battle through the controller: update and draw into the
// render texture, with a fireball running over the first bat.
void BattleFrame(benchmark::State& state) {
    static BattleStage stage;
    GameController& controller = GameController::getInstance();
    for (auto _ : state) {
        if (!stage.battle->hasAnimations()) {
            stage.battle->addAnimation(AnimationFactory::createAnimation(0, stage.target));
        }
        controller.tick();
        stage.renderTexture.display();
    }
}
BENCHMARK(BattleFrame)->Unit(benchmark::kMicrosecond);

} // namespace
