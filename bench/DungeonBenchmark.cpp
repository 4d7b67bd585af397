#include "BenchScreen.h"

#include "core/DungeonConfiguration.h"
#include "core/GameController.h"
#include "core/StreamRedirect.h"
#include "scenes/SceneManagerDungeon.h"
#include "scenegraph/Node.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <memory>

namespace {

// A level of the game's size crowded with a fixed number of wanderers, far
// beyond the game's limit; they come, as in the game, out of the view and
// walk into it. The party stands off the map, so no wanderer ever starts a
// battle, while the camera stays on the start cell; no wanderer joins later.
class CrowdedDungeon : public SceneManagerDungeon {
public:
    CrowdedDungeon(int wanderers, int seed)
        : SceneManagerDungeon(
              GameController::getInstance().getRenderTarget(),
              GameController::getInstance().getWidth(), GameController::getInstance().getHeight(),
              DungeonConfiguration::mapWidth, DungeonConfiguration::mapHeight, seed) {
        setWandererLimit(wanderers);
        // The level already made its first wanderer.
        for (int i = 1; i < wanderers; ++i) {
            spawnEnemy();
        }
        getPartyNode()->translate(-100000.f, -100000.f);
    }

protected:
    void onUpdate() override { SceneManagerMoveable::onUpdate(); }
};

// Made once per count and pushed on the stack, which keeps it.
template <int Wanderers> CrowdedDungeon& crowdedDungeon() {
    static CrowdedDungeon* dungeon = [] {
        const StreamRedirect quiet(std::cout);
        BenchScreen::get();
        auto level = std::make_unique<CrowdedDungeon>(Wanderers, 7);
        CrowdedDungeon* pushed = level.get();
        GameController::getInstance().pushScene(std::move(level));
        return pushed;
    }();
    return *dungeon;
}

// Update and draw of a dungeon frame through the controller, into the render
// texture.
template <int Wanderers> void DungeonFrame(benchmark::State& state) {
    crowdedDungeon<Wanderers>();
    for (auto _ : state) {
        BenchScreen::get().frame();
    }
}
BENCHMARK_TEMPLATE(DungeonFrame, 50)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(DungeonFrame, 500)->Unit(benchmark::kMicrosecond);

// The level's update alone: the wanderers walking, turning and checking for
// the party. With 50 wanderers it must stay under 2 % of a 60 Hz frame
// (333 us).
template <int Wanderers> void DungeonUpdate(benchmark::State& state) {
    CrowdedDungeon& dungeon = crowdedDungeon<Wanderers>();
    for (auto _ : state) {
        dungeon.update();
    }
}
BENCHMARK_TEMPLATE(DungeonUpdate, 50)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(DungeonUpdate, 500)->Unit(benchmark::kMicrosecond);

} // namespace
