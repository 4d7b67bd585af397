#include "BattleStage.h"
#include "BenchScreen.h"

#include "app/SoundLayer.h"
#include "core/GameController.h"
#include "rules/BattleEvents.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <thread>

#include <unistd.h>

namespace {

// OpenAL's null output: the sound is mixed as on a real device and played
// into nothing, so the benchmarks need no sound card and make no noise. Its
// mixing runs on a thread of its own, so these benchmarks count the CPU
// time of the whole process.
const bool nullAudio = [] {
    const int keepExisting = 0;
    ::setenv("ALSOFT_DRIVERS", "null", keepExisting);
    return true;
}();

double residentBytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0.0;
    double resident = 0.0;
    statm >> pages >> resident;
    return resident * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

// What the first sound layer added to the process: the audio device opened
// and every sound loaded. Run the sound benchmarks alone to read it: memory
// that earlier benchmarks freed is used again.
double firstLayerResidentBytes = 0.0;

// A layer of the benchmark's own: the audio device closes with the last
// one, so a benchmark without a layer runs with no device open.
std::unique_ptr<SoundLayer> openLayer() {
    const double before = residentBytes();
    auto layer = std::make_unique<SoundLayer>("sound", SoundLayer::defaultVolume, false, std::cerr);
    if (firstLayerResidentBytes == 0.0) {
        firstLayerResidentBytes = residentBytes() - before;
    }
    return layer;
}

void reportSound(benchmark::State& state, const SoundLayer& layer) {
    state.counters["effect_bytes"] = static_cast<double>(layer.getLoadedBytes());
    state.counters["resident_bytes"] = firstLayerResidentBytes;
    state.counters["voices"] = static_cast<double>(layer.getVoicesPlaying());
}

const BattleEvent fireHit = BattleEvents::Hit{nullptr, nullptr, 3, BattleEnums::Element1, false};

// The sound layer alone, at its busiest: a hit and a fireball started in
// every frame, the battle's music playing. What it adds to the game's own
// thread.
void SoundLayerFrame(benchmark::State& state) {
    const auto layer = openLayer();
    if (!layer->isOn()) {
        state.SkipWithError("no audio output could be opened");
        return;
    }
    BattleStage::get();
    Scene* battle = GameController::getInstance().getActiveScene();
    for (auto _ : state) {
        layer->onBattleEvent(fireHit);
        layer->update(1.f / 60.f, battle, false);
    }
    reportSound(state, *layer);
}
BENCHMARK(SoundLayerFrame)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// The sound alone in a second of a battle, 60 frames paced to the clock:
// the layer's work in each frame and OpenAL's mixing, which runs in real
// time on a thread of its own. Argument 0: the device open and nothing
// playing (what OpenAL costs by itself); 1: the battle's music and a hit
// every half second, as in a battle; 2: a hit in every frame.
void SoundAtSixtyFrames(benchmark::State& state) {
    const auto layer = openLayer();
    if (!layer->isOn()) {
        state.SkipWithError("no audio output could be opened");
        return;
    }
    const int load = static_cast<int>(state.range(0));
    Scene* battle = nullptr;
    if (load != 0) {
        BattleStage::get();
        battle = GameController::getInstance().getActiveScene();
    }
    const int framesBetweenHits = load == 2 ? 1 : 30;
    const auto frameTime = std::chrono::microseconds(16667);
    auto nextFrame = std::chrono::steady_clock::now();
    int frame = 0;
    for (auto _ : state) {
        if (load != 0 && frame++ % framesBetweenHits == 0) {
            layer->onBattleEvent(fireHit);
        }
        layer->update(1.f / 60.f, battle, false);
        nextFrame += frameTime;
        std::this_thread::sleep_until(nextFrame);
    }
    reportSound(state, *layer);
}
BENCHMARK(SoundAtSixtyFrames)
    ->ArgName("load")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime()
    ->Iterations(300);

// A second of the battle as a player has it, 60 frames paced to the clock:
// each frame updated and drawn, with a fireball over a bat. With the sound
// on (argument 1) the battle's music plays and each fireball's hit sounds,
// and OpenAL mixes in real time, so only paced frames show its share. The
// CPU time per frame is the process's: the game, the drawing and the mixer.
void BattleAtSixtyFrames(benchmark::State& state) {
    const bool soundOn = state.range(0) != 0;
    const auto layer = soundOn ? openLayer() : nullptr;
    if (soundOn && !layer->isOn()) {
        state.SkipWithError("no audio output could be opened");
        return;
    }
    BattleStage& stage = BattleStage::get();
    GameController& controller = GameController::getInstance();
    const auto frameTime = std::chrono::microseconds(16667);
    auto nextFrame = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const bool fireballStarted = stage.keepFireballRunning();
        BenchScreen::get().frame();
        if (layer) {
            if (fireballStarted) {
                layer->onBattleEvent(fireHit);
            }
            layer->update(1.f / 60.f, controller.getActiveScene(), false);
        }
        nextFrame += frameTime;
        std::this_thread::sleep_until(nextFrame);
    }
    if (layer) {
        reportSound(state, *layer);
    }
}
BENCHMARK(BattleAtSixtyFrames)
    ->ArgName("sound")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime()
    ->Iterations(300);

} // namespace
