#pragma once

#include "core/KeySet.h"
#include "core/KeySource.h"

// The held keys of another source, and with them every key pressed since the
// last frame even if it is up again: a tap shorter than a frame, or made
// while a slow frame was drawn, still counts as held for one frame.
class TappedKeySource : public KeySource {
public:
    // The source is not owned.
    explicit TappedKeySource(const KeySource& held);

    bool isKeyPressed(sf::Keyboard::Key key) const override;

    // A key went down (the window's key-press event).
    void notePress(sf::Keyboard::Key key);
    // Once the frame has read its keys.
    void forgetPresses();

private:
    const KeySource& held;
    KeySet pressed;
};
