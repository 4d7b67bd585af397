/*
 * Feeds short scripted sequences of frames to a fresh watch and checks on which frame, if any, it
 * complains. Each row of the table at the end is spelled as a string that framesOf() turns into
 * frames, and the test passes them on in order, because the watch judges a frame by the ones
 * before it.
 */
#include "GameOverWatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Screen = GameOverWatch::Screen;

struct Frame {
    Screen onTop;
    bool confirmHeld;
};

struct Case {
    const char* name;
    std::vector<Frame> frames;
    // The frame whose report is expected, or -1 for none at all.
    int brokenAt;
};

Screen screenOf(char letter) {
    if (letter == 'G') {
        return Screen::GameOver;
    }
    // Any letter but G and M counts as another scene, so a mistyped one goes unnoticed.
    return letter == 'M' ? Screen::MainMenu : Screen::Other;
}

// Frames as the autoplayer sees them: G the game-over picture, M the main
// menu, O anything else; a following '+' means Confirm was held.
std::vector<Frame> framesOf(const std::string& script) {
    std::vector<Frame> frames;
    for (char letter : script) {
        if (letter == '+') {
            // Marks the frame just added, so a script must not begin with a plus.
            frames.back().confirmHeld = true;
        } else {
            frames.push_back({screenOf(letter), false});
        }
    }
    return frames;
}

class GameOverWatchCase : public testing::TestWithParam<Case> {};

TEST_P(GameOverWatchCase, ReportsOnlyWhatFollowsAGameOverWrongly) {
    GameOverWatch watch;
    const Case& c = GetParam();
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
        const std::string broken = watch.afterFrame(c.frames[i].onTop, c.frames[i].confirmHeld);
        // Every frame is checked, so a report repeated on a later frame fails too; -1 matches no
        // index.
        EXPECT_EQ(!broken.empty(), static_cast<int>(i) == c.brokenAt)
            << "frame " << i << ": " << broken;
    }
}

// Frames count from 0 and a plus is no frame: GG+M+M+O+ has five, and O is number 4.
INSTANTIATE_TEST_SUITE_P(
    Sequences, GameOverWatchCase,
    testing::Values(Case{"PictureThenMenu", framesOf("OOGGG+MM"), -1},
                    Case{"MenuThenANewGameOnAFreshPress", framesOf("G+MMM+O+"), -1},
                    Case{"ConfirmLetGoAndPressedAgain", framesOf("G+M+M+MM+O+"), -1},
                    Case{"NoGameOverAtAll", framesOf("MM+OOM+O+"), -1},
                    Case{"PictureStraightIntoADungeon", framesOf("OGG+O+"), 3},
                    Case{"PictureIntoADungeonWithoutAPress", framesOf("GGO"), 2},
                    Case{"ClosingPressHeldIntoANewGame", framesOf("GG+M+M+O+"), 4},
                    Case{"ClosingPressStartsTheGameAtOnce", framesOf("G+M+O+"), 2},
                    Case{"ASecondGameOverIsWatchedToo", framesOf("G+MM+O+GG+O"), 6}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
