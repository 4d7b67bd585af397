#include "BenchScreen.h"

#include "core/DungeonConfiguration.h"
#include "core/GameController.h"
#include "core/StreamRedirect.h"
#include "scenes/SceneManagerDungeon.h"
#include "scenes/SceneManagerGameMenu.h"

#include <SFML/Window/Keyboard.hpp>
#include <benchmark/benchmark.h>

#include <iostream>
#include <memory>

namespace {

// The game menu's equipment screen over a level, with the first member's list
// open and a piece from the inventory tried on. Made once: the controller
// keeps it on its stack for the rest of the run.
struct EquipmentStage {
    EquipmentStage() {
        const StreamRedirect quiet(std::cout);
        BenchScreen& screen = BenchScreen::get();
        GameController& controller = GameController::getInstance();
        const int width = controller.getWidth();
        const int height = controller.getHeight();
        controller.pushScene(std::make_unique<SceneManagerDungeon>(
            controller.getRenderTarget(), width, height, DungeonConfiguration::mapWidth,
            DungeonConfiguration::mapHeight, 7));
        controller.pushScene(
            std::make_unique<SceneManagerGameMenu>(controller.getRenderTarget(), width, height));
        screen.frame();
        screen.tap(sf::Keyboard::Space); // "Equipment"
        screen.tap(sf::Keyboard::Space); // the first member's list
        screen.tap(sf::Keyboard::Down);  // tries the next piece on
    }
};

// One frame of the equipment screen: update and draw into the render texture.
void EquipmentScreenFrame(benchmark::State& state) {
    static const EquipmentStage stage;
    for (auto _ : state) {
        BenchScreen::get().frame();
    }
}
BENCHMARK(EquipmentScreenFrame)->Unit(benchmark::kMicrosecond);

} // namespace
