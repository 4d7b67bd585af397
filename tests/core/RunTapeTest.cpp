// The run tape on its own: a run begun on it is kept with its frames and a
// check line, continued unseen, all at once or a slice at a time, and refused
// when it does not come back. The levels here are plain scenes that draw from
// the random sequence and count presses (the tenth on the first level takes
// the party down), so that a run that does not come back shows in its check
// line.
#include "app/CaveCrawlGame.h"
#include "core/Context.h"
#include "core/DungeonConfiguration.h"
#include "core/GameSignalListener.h"
#include "core/GameSignals.h"
#include "core/InvalidArgumentException.h"
#include "core/Random.h"
#include "core/RunTape.h"
#include "support/RecordingScene.h"
#include "support/ScriptedGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

class TapedLevel : public SceneManager {
public:
    TapedLevel(int level, std::vector<std::string>& drawn)
        : SceneManager(nullptr, 640, 480), level(level), drawn(drawn) {}

    void draw() override { drawn.push_back("level " + std::to_string(level)); }
    bool hasVisibleChanges() override { return true; }
    // Becomes part of the check line. A run played again with other keys shows in presses, and one
    // with other random numbers in draws.
    std::string describeState() override {
        return "level " + std::to_string(level) + " presses " + std::to_string(presses) +
               " draws " + std::to_string(draws);
    }

protected:
    void onUpdate() override {
        // One number is taken on every update, so the total depends on where the sequence started
        // and on how many updates ran.
        draws += Random::next() % 7;
        GameController& controller = GameController::getInstance();
        if (controller.isActionTriggered(KeyAction::Confirm)) {
            ++presses;
            getContext().signals.announce(GameSignal::MenuConfirmed);
        }
        // Presses stays at 10 through the updates until the next press, so the flag keeps the
        // party from going down twice.
        if (level == 1 && presses == 10 && !descended) {
            descended = true;
            controller.descendLevel();
        }
    }

private:
    int level;
    std::vector<std::string>& drawn;
    int presses = 0;
    int draws = 0;
    bool descended = false;
};

class SignalCount : public GameSignalListener {
public:
    void onGameSignal(GameSignal) override { ++heard; }
    int heard = 0;
};

// Puts plain levels in place of the real dungeon and passes on just the level number.
class TapedGame : public CaveCrawlGame {
public:
    TapedGame(const Context& context, std::vector<std::string>& drawn)
        : CaveCrawlGame(context), drawn(drawn) {}

    std::unique_ptr<Scene> createDungeonLevel(int, int, int, int dungeonLevel) override {
        return std::make_unique<TapedLevel>(dungeonLevel, drawn);
    }

private:
    std::vector<std::string>& drawn;
};

class RunTapeTest : public ScriptedGame {
protected:
    // The base fixture comes first, as the context, keys and clock used here are its own. The
    // handlers and the listener point into this fixture, so TearDown has to take them back.
    void SetUp() override {
        ScriptedGame::SetUp();
        controller().setGame(std::make_unique<TapedGame>(context.get(), drawn));
        controller().setRedrawAlways(true);
        // The scene at the bottom of the stack, the one left when a run is refused.
        pushScene<RecordingScene>(log, "menu");
        tape().setKeptHandler([this](RunSave save) { kept.push_back(std::move(save)); });
        tape().setRefusedHandler([this](const std::string& why) { refused.push_back(why); });
        // Makes the first seed base 5.
        controller().seedRun(5);
        context.getSignals().addListener(&signals);
    }

    void TearDown() override {
        context.getSignals().removeListener(&signals);
        tape().setKeptHandler(nullptr);
        tape().setRefusedHandler(nullptr);
        controller().setRedrawAlways(false);
        controller().returnToMainMenu();
        ScriptedGame::TearDown();
    }

    // Three levels from the seed base, and the first of them.
    void build(int seedBase) {
        // Tells a run built once from one built again to be continued.
        ++builds;
        controller().setDungeonConfiguration(new DungeonConfiguration(3, seedBase));
        controller().descendLevel();
    }

    RunTape::Build builder() {
        return [this](int seedBase) { build(seedBase); };
    }

    // Frames with Confirm pressed on every other one.
    void play(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            keys.releaseAll();
            if (frame % 2 == 0) {
                keys.press(sf::Keyboard::Space);
            }
            controller().tick();
        }
        keys.releaseAll();
    }

    // A run begun outside any frame, played for a while on its first two
    // levels, and kept.
    RunSave playedRun() {
        // The tape has to begin before the level is built: it hands out the seed base that the
        // build needs.
        build(tape().begin());
        // The tenth press falls on the 19th frame and takes the party to level 2, where the other
        // 36 frames are played.
        play(55);
        EXPECT_EQ(controller().getDungeonLevel(), 2);
        std::optional<RunSave> save = tape().keep();
        EXPECT_TRUE(save);
        // A function that returns a value cannot use ASSERT_TRUE, so a missing save is reported
        // above and an empty one returned.
        return save ? *save : RunSave();
    }

    // The game goes elsewhere: the main menu, other draws.
    void goElsewhere() {
        controller().returnToMainMenu();
        controller().tick();
        // Leaves the sequence at another place, so a continue that did not restore it would show
        // in the check line.
        Random::next();
        drawn.clear();
    }

    std::vector<std::string> log;
    std::vector<std::string> drawn;
    std::vector<RunSave> kept;
    std::vector<std::string> refused;
    SignalCount signals;
    int builds = 0;
};

TEST_F(RunTapeTest, KeepsNothingWithoutARun) {
    EXPECT_FALSE(tape().isRunning());
    EXPECT_FALSE(tape().keep());
    EXPECT_FALSE(tape().leave()) << "no run to leave";
    play(3);
    EXPECT_TRUE(kept.empty());
}

TEST_F(RunTapeTest, KeepsTheRunsFramesAndHowItStands) {
    // Taken before the run begins: a save holds the random state at its start, not the one reached
    // when it is kept.
    const std::uint32_t randomAtStart = Random::getState();
    const int seedBase = tape().begin();
    EXPECT_EQ(seedBase, 5) << "the run seed's first seed base";
    build(seedBase);
    play(15);
    std::optional<RunSave> save = tape().keep();
    ASSERT_TRUE(save);
    EXPECT_EQ(save->seedBase, seedBase);
    EXPECT_EQ(save->randomState, randomAtStart);
    EXPECT_EQ(save->frames.getFrameCount(), 15);
    EXPECT_EQ(save->check, tape().describe());
    EXPECT_NE(save->check.find("level 1 presses 8"), std::string::npos) << save->check;
}

TEST_F(RunTapeTest, HandsTheRunOverOnEachNewLevelAndWhenThePlayerLeaves) {
    build(tape().begin());
    controller().tick();
    ASSERT_EQ(kept.size(), 1u) << "on arriving at the first level";
    EXPECT_EQ(kept.back().frames.getFrameCount(), 1);
    play(20);
    ASSERT_EQ(kept.size(), 2u) << "on the second level";
    // One frame from the tick above and 19 from play, the last of them with the tenth press. The
    // 20th frame of play comes after the hand-over.
    EXPECT_EQ(kept.back().frames.getFrameCount(), 20);

    // Only asks to leave. The next tick hands the run over a third time and returns to the menu.
    EXPECT_TRUE(tape().leave());
    EXPECT_EQ(controller().getDungeonLevel(), 2) << "the frame ends first";
    controller().tick();
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(controller().getDungeonLevel(), 0);
    EXPECT_FALSE(tape().isRunning());
}

TEST_F(RunTapeTest, AContinuedRunComesBackAsKeptUnseenAndGoesOnLive) {
    const RunSave save = playedRun();
    goElsewhere();
    // Playing the run already handed it over and announced its presses, so both records start
    // afresh here.
    kept.clear();
    signals.heard = 0;
    tape().continueRun(save, builder());
    EXPECT_EQ(controller().getDungeonLevel(), 0) << "not before the frame ends";
    controller().tick();
    EXPECT_TRUE(tape().wasContinued());
    EXPECT_EQ(refused, std::vector<std::string>());
    EXPECT_EQ(tape().describe(), save.check);
    EXPECT_TRUE(drawn.empty()) << "the kept frames are played unseen";
    EXPECT_EQ(signals.heard, 0) << "and unheard";
    EXPECT_TRUE(kept.empty()) << "nothing is handed over while the run comes back";
    EXPECT_TRUE(controller().isPresenting());

    // Confirm was held as the run was kept: it is let go first.
    controller().tick();
    EXPECT_FALSE(tape().wasContinued());
    play(1);
    // One entry for the tick that let Confirm go and one for the frame that pressed it, which also
    // gave the single signal.
    EXPECT_EQ(drawn, (std::vector<std::string>{"level 2", "level 2"})) << "live again";
    EXPECT_EQ(signals.heard, 1);
    std::optional<RunSave> later = tape().keep();
    ASSERT_TRUE(later);
    EXPECT_EQ(later->frames.getFrameCount(), save.frames.getFrameCount() + 2);
    // The later save still starts where the first one did, with the two live frames added at the
    // end, so it too can be played from the beginning.
    EXPECT_EQ(later->randomState, save.randomState);
}

TEST_F(RunTapeTest, AContinueCanBePlayedASliceAtATime) {
    const RunSave save = playedRun();
    goElsewhere();
    ASSERT_TRUE(tape().startContinue(save, builder()));
    // Once for the run as first played and once by startContinue, which builds at once instead of
    // waiting for a tick.
    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(controller().isPresenting());
    EXPECT_FALSE(tape().keep()) << "not while kept frames play again";
    // The call is accepted but changes nothing: the frames below still play to the end and the
    // party stays on level 2.
    EXPECT_TRUE(tape().leave()) << "leaving is no part of the run";
    std::vector<std::int64_t> left;
    // Returns true while kept frames remain. Of the 55 frames, five calls leave 45 down to 5; the
    // sixth plays the last 5 and returns false, so no 0 is recorded.
    while (tape().playKeptFrames(10)) {
        left.push_back(tape().getKeptFramesLeft());
    }
    EXPECT_EQ(left, (std::vector<std::int64_t>{45, 35, 25, 15, 5}));
    EXPECT_TRUE(tape().finishContinue());
    EXPECT_TRUE(controller().isPresenting());
    EXPECT_EQ(tape().describe(), save.check);
    EXPECT_EQ(controller().getDungeonLevel(), 2);
    EXPECT_TRUE(drawn.empty());
    EXPECT_TRUE(refused.empty());
}

// A change made to a good save and a part of the message expected for it. The change is a plain
// function pointer, so its lambda cannot capture anything.
struct Damage {
    const char* name;
    void (*apply)(RunSave&);
    const char* why;
};

class RunTapeRefusal : public RunTapeTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(RunTapeRefusal, ARunThatDoesNotComeBackIsRefused) {
    RunSave save = playedRun();
    // Damages the save after it was properly kept, so the refusal comes from this one change.
    GetParam().apply(save);
    goElsewhere();
    tape().continueRun(save, builder());
    controller().tick();
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_NE(refused.front().find(GetParam().why), std::string::npos) << refused.front();
    EXPECT_EQ(controller().getDungeonLevel(), 0);
    EXPECT_FALSE(tape().isRunning());
    EXPECT_TRUE(controller().isPresenting());
    EXPECT_EQ(controller().getSceneCount(), 1) << "the menu alone";
}

// AnotherCheck leaves the run itself untouched, which shows that the check line alone is enough to
// refuse it. The other two change what is played and keep the old check line.
INSTANTIATE_TEST_SUITE_P(
    Damages, RunTapeRefusal,
    ::testing::Values(Damage{"OtherDraws", [](RunSave& save) { save.randomState += 1; },
                             "does not come back as it was kept"},
                      Damage{"AnotherCheck", [](RunSave& save) { save.check += "!"; },
                             "does not come back as it was kept"},
                      Damage{"FramesCutShort",
                             [](RunSave& save) {
                                 // Keeps the seed, so just the frames differ. Three frames without
                                 // a key give no presses and never leave level 1, while the check
                                 // line tells of level 2.
                                 Replay shorter(save.frames.getSeed());
                                 shorter.addFrames(sf::seconds(1.f / 60.f), KeySet(), 3);
                                 save.frames = shorter;
                             },
                             "does not come back as it was kept"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunTapeTest, ARunThatCannotBeBuiltIsRefused) {
    const RunSave save = playedRun();
    goElsewhere();
    // The exception is caught on the way, so the tick returns normally and the reason reaches the
    // refused handler with a few words before it.
    tape().continueRun(save, [](int) { throw InvalidArgumentException("no such caves"); });
    controller().tick();
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused.front(), "playing it again failed: no such caves");
    EXPECT_EQ(controller().getDungeonLevel(), 0);
    EXPECT_TRUE(controller().isPresenting());
}

TEST_F(RunTapeTest, ARefusedContinueUnderWayGoesBackToTheLiveKeysAndClock) {
    const RunSave save = playedRun();
    goElsewhere();
    ASSERT_TRUE(tape().startContinue(save, builder()));
    // Stops with 50 of the 55 frames unplayed, while the kept keys and times still drive the
    // controller.
    tape().playKeptFrames(5);
    tape().refuse("given up");
    EXPECT_EQ(refused, std::vector<std::string>{"given up"});
    // Compares addresses: the controller must point at the fixture's own clock and keys again, or
    // later ticks would not follow the live input.
    EXPECT_EQ(controller().getFrameClock(), &clock);
    EXPECT_EQ(controller().getKeySource(), &keys);
    EXPECT_TRUE(controller().isPresenting());
    EXPECT_EQ(controller().getDungeonLevel(), 0);
}

} // namespace
