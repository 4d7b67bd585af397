// A key pressed and let go between two frames, as a quick tap or a slow
// frame makes it, still counts once; a key held on counts once too.
#include "core/KeyLatch.h"
#include "core/ScriptedKeySource.h"
#include "core/TappedKeySource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One frame as the window's loop runs it: the key presses seen since the
// last frame, the keyboard held now, then the frame reads its actions.
struct Frame {
    std::vector<sf::Keyboard::Key> pressedSince;
    bool spaceHeld;
    bool confirmTriggered;
};

struct TapCase {
    std::string name;
    std::vector<Frame> frames;
};

TEST(TappedKeySource, EveryPressTriggersItsActionOnce) {
    const std::vector<TapCase> cases = {
        {"a tap between two frames", {{{sf::Keyboard::Space}, false, true}, {{}, false, false}}},
        {"a key held over frames",
         {{{sf::Keyboard::Space}, true, true}, {{}, true, false}, {{}, false, false}}},
        {"two taps a frame apart",
         {{{sf::Keyboard::Space}, false, true},
          {{}, false, false},
          {{sf::Keyboard::Space}, false, true}}},
        {"a held key's repeats",
         {{{sf::Keyboard::Space}, true, true}, {{sf::Keyboard::Space}, true, false}}},
        {"another key tapped", {{{sf::Keyboard::A}, false, false}}},
        {"a key SFML does not know", {{{sf::Keyboard::Unknown}, false, false}}},
    };
    for (const TapCase& tapCase : cases) {
        ScriptedKeySource keyboard;
        TappedKeySource taps(keyboard);
        KeyLatch latch;
        latch.setKeySource(&taps);
        for (std::size_t i = 0; i < tapCase.frames.size(); ++i) {
            const Frame& frame = tapCase.frames[i];
            for (const sf::Keyboard::Key key : frame.pressedSince) {
                taps.notePress(key);
            }
            frame.spaceHeld ? keyboard.press(sf::Keyboard::Space)
                            : keyboard.release(sf::Keyboard::Space);
            latch.release();
            EXPECT_EQ(latch.isActionTriggered(KeyAction::Confirm), frame.confirmTriggered)
                << tapCase.name << ", frame " << i;
            taps.forgetPresses();
        }
    }
}

} // namespace
