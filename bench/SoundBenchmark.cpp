#include "BattleStage.h"
#include "BenchScreen.h"

#include "app/SoundLayer.h"
#include "core/GameController.h"
#include "rules/BattleEvents.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

namespace {

// OpenAL's null output: the sound is mixed as on a real device and played
// into nothing, so the benchmarks need no sound card and make no noise. Its
// mixing thread is the layer's cost too: these benchmarks count the CPU
// time of the whole process.
const bool nullAudio = [] {
    const int keepExisting = 0;
    ::setenv("ALSOFT_DRIVERS", "null", keepExisting);
    return true;
}();

SoundLayer& soundLayer() {
    static SoundLayer layer("sound", SoundLayer::defaultVolume, false, std::cerr);
    return layer;
}

void reportSound(benchmark::State& state, const SoundLayer& layer) {
    state.counters["effect_bytes"] = static_cast<double>(layer.getLoadedBytes());
    state.counters["voices"] = static_cast<double>(layer.getVoicesPlaying());
}

const BattleEvent fireHit = BattleEvents::Hit{nullptr, nullptr, 3, BattleEnums::Element1, false};

// The battle frame of BattleFrame with the sound on: the battle's music
// playing, and a hit heard with every fireball, as in a battle.
void BattleFrameWithSound(benchmark::State& state) {
    SoundLayer& layer = soundLayer();
    if (!layer.isOn()) {
        state.SkipWithError("no audio output could be opened");
        return;
    }
    BattleStage& stage = BattleStage::get();
    GameController& controller = GameController::getInstance();
    for (auto _ : state) {
        if (stage.keepFireballRunning()) {
            layer.onBattleEvent(fireHit);
        }
        BenchScreen::get().frame();
        layer.update(1.f / 60.f, controller.getActiveScene(), false);
    }
    reportSound(state, layer);
}
BENCHMARK(BattleFrameWithSound)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// The sound layer alone, at its busiest: a hit and a fireball started in
// every frame, the music playing.
void SoundLayerFrame(benchmark::State& state) {
    SoundLayer& layer = soundLayer();
    if (!layer.isOn()) {
        state.SkipWithError("no audio output could be opened");
        return;
    }
    BattleStage::get();
    Scene* battle = GameController::getInstance().getActiveScene();
    for (auto _ : state) {
        layer.onBattleEvent(fireHit);
        layer.update(1.f / 60.f, battle, false);
    }
    reportSound(state, layer);
}
BENCHMARK(SoundLayerFrame)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

} // namespace
