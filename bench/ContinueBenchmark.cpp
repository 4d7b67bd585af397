#include "BenchScreen.h"

#include "app/RunSaveKeeper.h"
#include "core/FixedFrameClock.h"
#include "core/GameController.h"
#include "core/ScriptedKeySource.h"
#include "core/StreamRedirect.h"
#include "scenes/SceneManagerBattle.h"
#include "scenes/SceneManagerMainMenu.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using Key = sf::Keyboard::Key;

// Half an hour at 60 frames a second.
constexpr int halfHourOfFrames = 30 * 60 * 60;

// The keys of a restless player, frame by frame: a second along each
// direction in turn; in battle, Confirm pressed and let go (the first entry
// attacks). L is held for the first seconds, so that the first member grows
// strong enough for the whole half hour.
void pressFor(int frame, bool inBattle, ScriptedKeySource& keys) {
    keys.releaseAll();
    if (inBattle) {
        if (frame % 2 == 0) {
            keys.press(Key::Space);
        }
        return;
    }
    const Key walks[] = {Key::Right, Key::Down, Key::Left, Key::Up};
    keys.press(walks[(frame / 60) % 4]);
    if (frame < 600) {
        keys.press(Key::L);
    }
}

// A run of half an hour, played once with the controller's own tick and kept.
const RunSave& halfHourRun() {
    static const RunSave save = [] {
        const StreamRedirect quiet(std::cout);
        BenchScreen::get();
        GameController& controller = GameController::getInstance();
        FrameClock* benchClock = controller.getFrameClock();
        KeySource* benchKeys = controller.getKeySource();
        ScriptedKeySource keys;
        FixedFrameClock clock;
        controller.setKeySource(&keys);
        controller.setFrameClock(&clock);
        controller.seedRun(30);
        SceneManagerMainMenu::buildRun(controller.beginRun());
        for (int frame = 0; frame < halfHourOfFrames; ++frame) {
            pressFor(frame,
                     dynamic_cast<SceneManagerBattle*>(controller.getActiveScene()) != nullptr,
                     keys);
            controller.tick();
        }
        std::optional<RunSave> kept = controller.keepRun();
        controller.returnToMainMenu();
        controller.setKeySource(benchKeys);
        controller.setFrameClock(benchClock);
        if (!kept) {
            throw std::runtime_error("the half-hour run ended before its half hour");
        }
        return *kept;
    }();
    return save;
}

// Continuing a run of half an hour's play: its frames played again without
// drawing, in the frame where Continue is chosen. Goal: at most 1 s.
void ContinueHalfHourRun(benchmark::State& state) {
    const RunSave& save = halfHourRun();
    GameController& controller = GameController::getInstance();
    std::string failure;
    controller.setContinueFailedHandler([&failure](const std::string& why) { failure = why; });
    for (auto _ : state) {
        controller.continueRun(save, &SceneManagerMainMenu::buildRun);
        controller.tick();
        state.PauseTiming();
        controller.returnToMainMenu();
        state.ResumeTiming();
    }
    controller.setContinueFailedHandler(nullptr);
    if (!failure.empty()) {
        state.SkipWithError(("the kept run did not come back: " + failure).c_str());
    }
    state.counters["frames"] = static_cast<double>(save.frames.getFrameCount());
}
BENCHMARK(ContinueHalfHourRun)->Unit(benchmark::kMillisecond)->Iterations(3);

// What keeping a half-hour run costs the frame it happens in: taking the run
// from the controller and handing it to the keeper, which writes it on a
// thread of its own. Goal: at most 5 ms.
void KeepHalfHourRunInFrame(benchmark::State& state) {
    const RunSave& save = halfHourRun();
    GameController& controller = GameController::getInstance();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("cavecrawl-bench-" + std::to_string(::getpid()));
    RunSaveKeeper keeper(folder / "run.save", RunSaveKeeper::thisVersion(), std::cerr);
    controller.continueRun(save, &SceneManagerMainMenu::buildRun);
    controller.tick();
    for (auto _ : state) {
        std::optional<RunSave> kept = controller.keepRun();
        keeper.keep(std::move(*kept));
        state.PauseTiming();
        keeper.waitForWrite();
        state.ResumeTiming();
    }
    controller.returnToMainMenu();
    std::filesystem::remove_all(folder);
}
BENCHMARK(KeepHalfHourRunInFrame)->Unit(benchmark::kMillisecond);

} // namespace
