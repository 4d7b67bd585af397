#include "BattleStage.h"
#include "BenchScreen.h"

#include <benchmark/benchmark.h>

namespace {

// One frame of the battle through the controller: update and draw into the
// render texture, with a fireball running over the first bat. Every thread
// of the process counts, as the sound's mixer does in BattleFrameWithSound.
void BattleFrame(benchmark::State& state) {
    BattleStage& stage = BattleStage::get();
    for (auto _ : state) {
        stage.keepFireballRunning();
        BenchScreen::get().frame();
    }
}
BENCHMARK(BattleFrame)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

} // namespace
