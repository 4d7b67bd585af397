#include "BenchScreen.h"

#include "app/RunSaveKeeper.h"
#include "core/FrameClock.h"
#include "core/GameController.h"
#include "core/ScriptedKeySource.h"
#include "core/StreamRedirect.h"
#include "core/UndrawnPicture.h"
#include "scenes/SceneManagerBattle.h"
#include "scenes/SceneManagerMainMenu.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using Key = sf::Keyboard::Key;

// Half an hour at 60 frames a second.
constexpr int halfHourOfFrames = 30 * 60 * 60;

// The keys of a restless player, frame by frame: Confirm pressed and let go
// (it closes messages, opens chests, takes stairs, and in battle the first
// entry attacks), and outside battle a second along each direction in turn.
// L is held for the first seconds, so that the first member grows strong
// enough for the whole half hour.
void pressFor(int frame, bool inBattle, ScriptedKeySource& keys) {
    keys.releaseAll();
    if (frame % 2 == 0) {
        keys.press(Key::Space);
    }
    if (inBattle) {
        return;
    }
    const Key walks[] = {Key::Right, Key::Down, Key::Left, Key::Up};
    keys.press(walks[(frame / 60) % 4]);
    if (frame < 600) {
        keys.press(Key::L);
    }
}

// A clock as a real one measures: each frame a few microseconds off the
// last, so that the kept run holds a line per frame, as a played one does.
class MeasuredLikeClock : public FrameClock {
public:
    sf::Time restart() override {
        ++frames;
        return sf::microseconds(16600 + (frames * 7919) % 133);
    }

private:
    std::int64_t frames = 0;
};

// Runs are played over a main menu at the bottom of the stack, as in the
// game; going back to it deletes every scene above, so the other benchmarks'
// scenes must not be there. Null when they are.
SceneManagerMainMenu* mainMenuAtTheBottom() {
    static SceneManagerMainMenu* menu = [] {
        BenchScreen::get();
        GameController& controller = GameController::getInstance();
        if (controller.getSceneCount() != 0) {
            return static_cast<SceneManagerMainMenu*>(nullptr);
        }
        auto bottom = std::make_unique<SceneManagerMainMenu>(
            controller.getRenderTarget(), controller.getWidth(), controller.getHeight());
        SceneManagerMainMenu* pushed = bottom.get();
        controller.pushScene(std::move(bottom));
        return pushed;
    }();
    return menu;
}

// A run of half an hour, played once with the controller's own tick, without
// drawing (no part of a run), and kept.
const RunSave& halfHourRun() {
    static const RunSave save = [] {
        const StreamRedirect quiet(std::cout);
        GameController& controller = GameController::getInstance();
        FrameClock* benchClock = controller.getFrameClock();
        KeySource* benchKeys = controller.getKeySource();
        sf::RenderTarget* benchTarget = controller.getRenderTarget();
        ScriptedKeySource keys;
        MeasuredLikeClock clock;
        UndrawnPicture undrawn(benchTarget->getSize());
        controller.setKeySource(&keys);
        controller.setFrameClock(&clock);
        controller.setRenderTarget(&undrawn);
        controller.setRedrawAlways(false);
        controller.seedRun(30);
        RunTape& tape = BenchScreen::get().getContext().getTape();
        SceneManagerMainMenu::buildRun(BenchScreen::get().getContext().get(), tape.begin());
        for (int frame = 0; frame < halfHourOfFrames; ++frame) {
            pressFor(frame,
                     dynamic_cast<SceneManagerBattle*>(controller.getActiveScene()) != nullptr,
                     keys);
            controller.tick();
        }
        std::optional<RunSave> kept = tape.keep();
        controller.returnToMainMenu();
        controller.setKeySource(benchKeys);
        controller.setFrameClock(benchClock);
        controller.setRenderTarget(benchTarget);
        controller.setRedrawAlways(true);
        if (!kept) {
            throw std::runtime_error("the half-hour run ended before its half hour");
        }
        return *kept;
    }();
    return save;
}

// The half-hour benchmarks need the main menu at the bottom of the stack;
// other benchmarks' scenes there mean they were not run alone. False (and
// the benchmark skipped with the reason) then.
bool playsAlone(benchmark::State& state) {
    if (mainMenuAtTheBottom() != nullptr) {
        return true;
    }
    state.SkipWithError("other benchmarks' scenes are on the stack: run it alone "
                        "(--benchmark_filter=HalfHour)");
    return false;
}

// Continuing a run of half an hour's play: its frames played again without
// drawing, in the frame where Continue is chosen. Goal: at most 1 s.
void ContinueHalfHourRun(benchmark::State& state) {
    if (!playsAlone(state)) {
        return;
    }
    const RunSave& save = halfHourRun();
    GameController& controller = GameController::getInstance();
    RunTape& tape = BenchScreen::get().getContext().getTape();
    std::string failure;
    tape.setRefusedHandler([&failure](const std::string& why) { failure = why; });
    for (auto _ : state) {
        tape.continueRun(save,
                         SceneManagerMainMenu::builder(BenchScreen::get().getContext().get()));
        controller.tick();
        state.PauseTiming();
        controller.returnToMainMenu();
        state.ResumeTiming();
    }
    tape.setRefusedHandler(nullptr);
    if (!failure.empty()) {
        state.SkipWithError(("the kept run did not come back: " + failure).c_str());
    }
    state.counters["frames"] = static_cast<double>(save.frames.getFrameCount());
    // Where the run stood when kept: its level, battles and time played.
    const std::size_t from = save.check.find("level");
    state.SetLabel(save.check.substr(from, save.check.find(',') - from));
}
BENCHMARK(ContinueHalfHourRun)->Unit(benchmark::kMillisecond)->Iterations(3);

// What keeping a half-hour run costs the frame it happens in: taking the run
// from the tape and handing it to the keeper, which writes it on a
// thread of its own. Goal: at most 5 ms.
void KeepHalfHourRunInFrame(benchmark::State& state) {
    if (!playsAlone(state)) {
        return;
    }
    const RunSave& save = halfHourRun();
    GameController& controller = GameController::getInstance();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("cavecrawl-bench-" + std::to_string(::getpid()));
    RunSaveKeeper keeper(folder / "run.save", RunSaveKeeper::thisVersion(), std::cerr);
    RunTape& tape = BenchScreen::get().getContext().getTape();
    tape.continueRun(save, SceneManagerMainMenu::builder(BenchScreen::get().getContext().get()));
    controller.tick();
    for (auto _ : state) {
        std::optional<RunSave> kept = tape.keep();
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
