#pragma once

#include "core/KeySet.h"
#include "core/KeySource.h"

// The keys held down in the game's own window, as its key-press and
// key-release events tell them: keys typed into another window never reach
// the game, and nothing asks the display server for the whole keyboard.
//
// A key pressed since the last frame counts as held for that frame even if it
// is up again by then: a tap shorter than a frame, or one made while a slow
// frame was drawn, still counts.
class WindowKeySource : public KeySource {
public:
    bool isKeyPressed(sf::Keyboard::Key key) const override;

    void press(sf::Keyboard::Key key);
    void release(sf::Keyboard::Key key);
    // The window lost the focus: every key counts as released, and a key
    // still held when the focus comes back counts once it is pressed again.
    void releaseAll();
    // Once the frame has read its keys.
    void forgetPresses();
    // Whether a key is held, or was pressed since the frame read the keys.
    bool isAnyKeyDown() const;

private:
    KeySet held;
    KeySet pressed;
};
