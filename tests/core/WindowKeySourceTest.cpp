// The keys come from the window's own key events: a key pressed and let go
// between two frames still counts once, a key held on counts once too, and
// a key held while the window lost the focus counts only once pressed anew.
#include "core/KeyLatch.h"
#include "core/WindowKeySource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Plays window events into a WindowKeySource and asks a KeyLatch, which reads from it, whether
// Confirm triggers. The table test follows one frame order throughout: events, latch.release(),
// the question, then forgetPresses(). Space serves as the Confirm key. The last two tests cover a
// latch without a source and keys already held when latchHeld() is called.
enum class Happens { Press, Release, FocusLost };

struct WindowEvent {
    Happens what;
    sf::Keyboard::Key key;
};

// One frame as the window's loop runs it: the events since the last frame,
// then the frame reads its actions.
struct Frame {
    // Played in order, which matters: a press followed by the loss of focus must not trigger,
    // while a press followed by a release must.
    std::vector<WindowEvent> events;
    bool confirmTriggered;
    // Asked after forgetPresses(), so a tap that has already been let go counts as not held.
    bool spaceHeldAfter;
};

struct EventCase {
    std::string name;
    std::vector<Frame> frames;
};

const WindowEvent pressSpace{Happens::Press, sf::Keyboard::Space};
const WindowEvent releaseSpace{Happens::Release, sf::Keyboard::Space};
// The key is a filler: losing the focus goes to releaseAll(), which takes none.
const WindowEvent focusLost{Happens::FocusLost, sf::Keyboard::Unknown};

TEST(WindowKeySource, EveryPressTriggersItsActionOnce) {
    // A repeat arrives as another press of a key still down and must not trigger again. After the
    // focus is lost Space counts as up, though the player still holds it; its late release changes
    // nothing, and only the next press triggers.
    const std::vector<EventCase> cases = {
        {"a tap between two frames",
         {{{pressSpace, releaseSpace}, true, false}, {{}, false, false}}},
        {"a key held over frames",
         {{{pressSpace}, true, true}, {{}, false, true}, {{releaseSpace}, false, false}}},
        {"two taps a frame apart",
         {{{pressSpace, releaseSpace}, true, false},
          {{}, false, false},
          {{pressSpace, releaseSpace}, true, false}}},
        {"a held key's repeats", {{{pressSpace}, true, true}, {{pressSpace}, false, true}}},
        {"another key pressed", {{{{Happens::Press, sf::Keyboard::A}}, false, false}}},
        {"a key SFML does not know", {{{{Happens::Press, sf::Keyboard::Unknown}}, false, false}}},
        {"a key held as the focus goes, still held when it comes back",
         {{{pressSpace}, true, true},
          {{focusLost}, false, false},
          {{}, false, false},
          {{releaseSpace}, false, false},
          {{pressSpace}, true, true}}},
        {"a key pressed in the frame the focus goes",
         {{{pressSpace, focusLost}, false, false}, {{}, false, false}}},
    };
    for (const EventCase& eventCase : cases) {
        // A new source and latch for each case, so no held or latched key carries over from the
        // one before.
        WindowKeySource keys;
        KeyLatch latch;
        latch.setKeySource(&keys);
        for (std::size_t i = 0; i < eventCase.frames.size(); ++i) {
            const Frame& frame = eventCase.frames[i];
            for (const WindowEvent& event : frame.events) {
                if (event.what == Happens::Press) {
                    keys.press(event.key);
                } else if (event.what == Happens::Release) {
                    keys.release(event.key);
                } else {
                    keys.releaseAll();
                }
            }
            latch.release();
            EXPECT_EQ(latch.isActionTriggered(KeyAction::Confirm), frame.confirmTriggered)
                << eventCase.name << ", frame " << i;
            // Must come after the question: a tap is already up by then and is known only by its
            // noted press. If it were kept, the tap would still be there in the next frame.
            keys.forgetPresses();
            EXPECT_EQ(keys.isKeyPressed(sf::Keyboard::Space), frame.spaceHeldAfter)
                << eventCase.name << ", frame " << i;
        }
    }
}

// No setKeySource() call here: both questions must answer false instead of reaching for a source.
TEST(KeyLatch, WithoutAKeySourceNothingIsHeld) {
    KeyLatch latch;
    EXPECT_FALSE(latch.isKeyPressed(sf::Keyboard::Space));
    EXPECT_FALSE(latch.isActionTriggered(KeyAction::Confirm));
}

TEST(KeyLatch, LatchingTheHeldKeysWaitsForThemToBePressedAnew) {
    WindowKeySource keys;
    KeyLatch latch;
    latch.setKeySource(&keys);
    keys.press(sf::Keyboard::Space);
    // Space is down at this point, so it is latched and may not trigger until it has been let go.
    latch.latchHeld();
    EXPECT_FALSE(latch.isActionTriggered(KeyAction::Confirm)) << "held from before";
    keys.release(sf::Keyboard::Space);
    // Letting go is not enough, since a noted press outlasts the release. It is forgotten before
    // latch.release(), so that the latch finds Space up and the next press counts as new.
    keys.forgetPresses();
    latch.release();
    keys.press(sf::Keyboard::Space);
    EXPECT_TRUE(latch.isActionTriggered(KeyAction::Confirm));
}

} // namespace
