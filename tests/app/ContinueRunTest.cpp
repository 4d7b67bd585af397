// A run kept at any moment and continued later plays on exactly as if it had
// never been interrupted: a recorded run is split, its first part kept and
// written to text, the game goes elsewhere, and the continued run, fed the
// rest of the recording, ends exactly where the whole recording ends.
#include "core/Configuration.h"
#include "core/ReplayFrameClock.h"
#include "core/ReplayReader.h"
#include "core/Random.h"
#include "core/RunSaveFile.h"
#include "core/UndrawnPicture.h"
#include "scenes/SceneManagerMainMenu.h"
#include "support/ScriptedGame.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string recorded = CAVECRAWL_SOURCE_DIR "/tests/app/replays/seed-14.txt";

class ContinueRun : public ScriptedGame {
protected:
    void SetUp() override {
        ScriptedGame::SetUp();
        // What is drawn is no part of a run, and drawing is most of a frame's time.
        controller().setRenderTarget(&undrawn);
        replay = ReplayReader::readFile(recorded);
        tape().setKeptHandler([this](RunSave save) { kept.push_back(std::move(save)); });
        tape().setRefusedHandler(
            [this](const std::string& problem) { failures.push_back(problem); });
        startFresh();
    }

    void TearDown() override {
        tape().setKeptHandler(nullptr);
        tape().setRefusedHandler(nullptr);
        controller().returnToMainMenu();
        controller().setRenderTarget(&target);
        ScriptedGame::TearDown();
    }

    // The game as the recording started it: seeded, on the main menu, its
    // frames played from the first.
    void startFresh() {
        controller().returnToMainMenu();
        if (controller().getSceneCount() == 0) {
            pushScene<SceneManagerMainMenu>(&undrawn, 640, 480);
        }
        controller().seedRun(replay.getSeed());
        recording = std::make_unique<ReplayFrameClock>(replay, replayKeys);
        playRecorded();
    }

    void playRecorded() {
        controller().setFrameClock(recording.get());
        controller().setKeySource(&replayKeys);
    }

    // Plays recorded frames until the frame count is reached.
    void playUntil(std::int64_t frame) {
        while (recording->getFramesPlayed() < frame && recording->hasFramesLeft()) {
            controller().tick();
        }
    }

    // Where the recorded run begins and ends, and where its state first
    // shows each text, found in one pass (the recording plays the same every time).
    struct Moments {
        std::int64_t runStart = 0;
        std::int64_t runEnd = 0;
        std::map<std::string, std::int64_t> firstShowing;
        // The state after the last frame before the run ended.
        std::string lastState;
    };

    const Moments& moments() {
        static const Moments found = [this] {
            const char* texts[] = {"level 1 scenes", "scene battle", "level 2 scenes"};
            Moments scanned;
            startFresh();
            std::string state;
            while (recording->hasFramesLeft() && scanned.runEnd == 0) {
                scanned.lastState = state;
                controller().tick();
                const std::int64_t frame = recording->getFramesPlayed();
                const int level = controller().getDungeonLevel();
                scanned.runStart = scanned.runStart == 0 && level >= 1 ? frame : scanned.runStart;
                scanned.runEnd = scanned.runStart != 0 && level == 0 ? frame : 0;
                state = tape().describe();
                for (const char* text : texts) {
                    if (state.find(text) != std::string::npos) {
                        scanned.firstShowing.emplace(text, frame);
                    }
                }
            }
            return scanned;
        }();
        return found;
    }

    // Continues the save as the main menu's Continue does, in a frame of its own.
    void continueFromMenu(RunSave save) {
        controller().setFrameClock(&clock);
        controller().setKeySource(&keys);
        tape().continueRun(std::move(save), SceneManagerMainMenu::builder(context.get()));
        controller().tick();
        playRecorded();
    }

    static RunSave throughText(RunSave save) {
        save.gameVersion = "test";
        std::istringstream text(RunSaveFile::toText(save));
        return RunSaveFile::read(text, "run.save");
    }

    UndrawnPicture undrawn{sf::Vector2u(640, 480)};
    Replay replay;
    SnapshotKeySource replayKeys;
    std::unique_ptr<ReplayFrameClock> recording;
    std::vector<RunSave> kept;
    std::vector<std::string> failures;
};

struct SplitPoint {
    const char* name;
    // The recorded frame where the state first shows it, and how much later to split.
    const char* shown;
    std::int64_t framesAfter;
};

class ContinueRunSplit : public ContinueRun, public ::testing::WithParamInterface<SplitPoint> {};

TEST_P(ContinueRunSplit, EndsWhereTheWholeRecordingEnds) {
    const Moments& run = moments();
    ASSERT_NE(run.runEnd, 0) << "the recorded run never ends";
    ASSERT_EQ(run.firstShowing.count(GetParam().shown), 1u)
        << "the recording never shows " << GetParam().shown;
    const std::int64_t split = run.firstShowing.at(GetParam().shown) + GetParam().framesAfter;
    // Up to the frame before the run ends (the recorded run is lost).
    const std::int64_t end = run.runEnd - 1;
    ASSERT_LT(split, end);

    startFresh();
    playUntil(split);
    std::optional<RunSave> save = tape().keep();
    ASSERT_TRUE(save);
    // Elsewhere in between: the main menu, another run's draws.
    controller().returnToMainMenu();
    controller().seedRun(99);
    Random::next();
    continueFromMenu(throughText(*save));
    EXPECT_EQ(failures, std::vector<std::string>());
    EXPECT_EQ(tape().describe(), save->check);
    playUntil(end);
    EXPECT_EQ(tape().describe(), run.lastState);
}

INSTANTIATE_TEST_SUITE_P(Moments, ContinueRunSplit,
                         ::testing::Values(SplitPoint{"OnTheFirstLevel", "level 1 scenes", 200},
                                           SplitPoint{"InABattle", "scene battle", 40},
                                           SplitPoint{"OnTheStairsFrame", "level 2 scenes", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContinueRun, QuitKeepsTheRunAndContinuesWithTheMenuClosed) {
    const std::int64_t runStart = moments().runStart;
    startFresh();
    playUntil(runStart + 200);
    const Configuration& configuration = Configuration::getInstance();
    controller().setFrameClock(&clock);
    controller().setKeySource(&keys);
    kept.clear();
    tap(configuration.getKey(KeyAction::Cancel));
    ASSERT_NE(tape().describe().find("scene game-menu"), std::string::npos);
    tap(configuration.getKey(KeyAction::Down));
    tap(configuration.getKey(KeyAction::Confirm));
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(controller().getDungeonLevel(), 0);
    EXPECT_FALSE(tape().keep());
    EXPECT_NE(kept.front().check.find("scene dungeon"), std::string::npos) << kept.front().check;

    continueFromMenu(throughText(kept.front()));
    EXPECT_EQ(failures, std::vector<std::string>());
    EXPECT_EQ(tape().describe(), kept.front().check);
    EXPECT_EQ(controller().getDungeonLevel(), 1);
}

// A run begun outside any frame, with level-ups (L held) and battles fought
// with Confirm, as the continue benchmark plays it.
TEST_F(ContinueRun, AScriptedRunWithLevelUpsAndBattlesComesBack) {
    startFresh();
    controller().setFrameClock(&clock);
    controller().setKeySource(&keys);
    SceneManagerMainMenu::buildRun(context.get(), tape().begin());
    const sf::Keyboard::Key walks[] = {sf::Keyboard::Right, sf::Keyboard::Down, sf::Keyboard::Left,
                                       sf::Keyboard::Up};
    for (int frame = 0; frame < 2400; ++frame) {
        keys.releaseAll();
        if (tape().describe().find("scene battle") != std::string::npos) {
            if (frame % 2 == 0) {
                keys.press(sf::Keyboard::Space);
            }
        } else {
            keys.press(walks[(frame / 60) % 4]);
            if (frame < 600) {
                keys.press(sf::Keyboard::L);
            }
        }
        controller().tick();
    }
    keys.releaseAll();
    std::optional<RunSave> save = tape().keep();
    ASSERT_TRUE(save);
    controller().returnToMainMenu();
    tape().continueRun(*save, SceneManagerMainMenu::builder(context.get()));
    controller().tick();
    EXPECT_EQ(failures, std::vector<std::string>());
    EXPECT_EQ(tape().describe(), save->check);
}

TEST_F(ContinueRun, ARunThatDoesNotComeBackAsKeptIsRefusedAndTheMenuStays) {
    const std::int64_t runStart = moments().runStart;
    startFresh();
    playUntil(runStart + 200);
    std::optional<RunSave> save = tape().keep();
    ASSERT_TRUE(save);
    controller().returnToMainMenu();
    // Other caves than the frames were played in.
    save->seedBase += 1;
    continueFromMenu(*save);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures.front().find("does not come back as it was kept"), std::string::npos)
        << failures.front();
    EXPECT_EQ(controller().getDungeonLevel(), 0);
    EXPECT_FALSE(tape().keep());
}

} // namespace
