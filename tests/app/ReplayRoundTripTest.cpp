#include "core/RecordingFrameClock.h"
#include "core/Random.h"
#include "core/ReplayFrameClock.h"
#include "core/ReplayReader.h"
#include "core/ReplayWriter.h"
#include "core/SnapshotKeySource.h"
#include "scenes/SceneManagerMainMenu.h"
#include "support/ScriptedGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A main menu that notes the chosen entries instead of acting on them.
class NotingMainMenu : public SceneManagerMainMenu {
public:
    explicit NotingMainMenu(sf::RenderTarget* target) : SceneManagerMainMenu(target, 640, 480) {}

    void startGame() override { chosen.push_back("start"); }
    void openRecords() override { chosen.push_back("records"); }
    void quit() override { chosen.push_back("quit"); }

    std::vector<std::string> chosen;
};

// What the game did in one frame, as far as a test can see it.
struct FrameOutcome {
    float frameTime;
    int nextDraw;
    sf::Image picture;
};

struct ScriptStep {
    std::vector<sf::Keyboard::Key> held;
    int microseconds;
};

class ReplayRoundTrip : public ScriptedGame {
protected:
    FrameOutcome runFrame() {
        controller().tick();
        return FrameOutcome{controller().getFrameTime(), Random::next(), frame()};
    }

    static void expectSameFrame(const FrameOutcome& played, const FrameOutcome& recorded,
                                std::size_t index) {
        EXPECT_EQ(played.frameTime, recorded.frameTime) << "frame " << index;
        EXPECT_EQ(played.nextDraw, recorded.nextDraw) << "frame " << index;
        EXPECT_TRUE(played.picture.getPixelsPtr() != nullptr &&
                    std::equal(played.picture.getPixelsPtr(),
                               played.picture.getPixelsPtr() + 640 * 480 * 4,
                               recorded.picture.getPixelsPtr()))
            << "frame " << index;
    }
};

// Down, Up and Space with uneven frame times, choosing two entries, held
// keys overlapping and the level-up key among them.
const std::vector<ScriptStep> session = {
    {{}, 16667},
    {{sf::Keyboard::Down}, 16702},
    {{sf::Keyboard::Down}, 16650},
    {{}, 15999},
    {{sf::Keyboard::Down}, 16667},
    {{sf::Keyboard::Space}, 33334},
    {{sf::Keyboard::Space, sf::Keyboard::Up}, 16667},
    {{}, 16667},
    {{sf::Keyboard::Up, sf::Keyboard::L}, 1},
    {{}, 16667},
    {{sf::Keyboard::Space}, 16667},
    {{}, 16667},
    {{}, 16667},
};

TEST_F(ReplayRoundTrip, ReplayOfARecordedMainMenuSessionRepeatsEveryFrame) {
    std::ostringstream text;
    std::vector<FrameOutcome> recorded;
    std::vector<std::string> chosenWhileRecording;
    {
        SnapshotKeySource recordedKeys;
        ReplayWriter writer(text, 11u);
        RecordingFrameClock recorder(clock, keys, RecordingFrameClock::keysTheGameReads(),
                                     recordedKeys, writer);
        controller().setFrameClock(&recorder);
        controller().setKeySource(&recordedKeys);
        controller().seedRun(11u);
        auto* menu = pushScene<NotingMainMenu>(&target);
        for (const ScriptStep& step : session) {
            keys.releaseAll();
            for (const sf::Keyboard::Key key : step.held) {
                keys.press(key);
            }
            clock.setStep(sf::microseconds(step.microseconds));
            recorded.push_back(runFrame());
        }
        writer.finish();
        chosenWhileRecording = menu->chosen;
        controller().setFrameClock(nullptr);
        controller().setKeySource(nullptr);
    }
    ASSERT_EQ(chosenWhileRecording, (std::vector<std::string>{"records", "start"}));

    std::istringstream written(text.str());
    const Replay replay = ReplayReader::read(written, "session.txt");
    ASSERT_EQ(replay.getFrameCount(), static_cast<std::int64_t>(session.size()));
    SnapshotKeySource replayKeys;
    ReplayFrameClock player(replay, replayKeys);
    controller().setFrameClock(&player);
    controller().setKeySource(&replayKeys);
    Random::seed(99u);
    controller().seedRun(replay.getSeed());
    // A fresh menu on top of the recorded one, which it hides and pauses.
    auto* menu = pushScene<NotingMainMenu>(&target);
    for (std::size_t index = 0; player.hasFramesLeft(); ++index) {
        expectSameFrame(runFrame(), recorded.at(index), index);
    }
    EXPECT_EQ(menu->chosen, chosenWhileRecording);
    EXPECT_EQ(player.getFramesPlayed(), static_cast<std::int64_t>(session.size()));
}

} // namespace
