#include "BattleSimulator.h"

#include "core/GameController.h"

#include <benchmark/benchmark.h>

namespace {

// Whole battles with the rules alone, the AI on both sides, as the battle
// simulator plays them: a fresh party of two (argument 0: its level;
// argument 1: 1 when it wears the starting equipment) against two bats.
// Items per second are battles per second.
void SimulatedBattles(benchmark::State& state) {
    GameController::getInstance().seedRun(1);
    BattleSimulator simulator({static_cast<int>(state.range(0)), state.range(1) != 0});
    for (auto _ : state) {
        benchmark::DoNotOptimize(simulator.playBattle());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SimulatedBattles)->Args({1, 0})->Args({3, 1})->Unit(benchmark::kMicrosecond);

} // namespace
