#pragma once

#include "core/KeyBindings.h"
#include "core/KeySource.h"

#include <functional>

// The game's keys, from the keys the player pressed: a game key counts as
// held while any key bound to its action is held on the keyboard (or its
// pad button, through the pad's source). The level-up test key L passes as
// it is; every other key is held back.
//
// While the game asks for raw keys (the options screen waiting for a key to
// bind), the keyboard passes unchanged and the pads are not heard.
class BoundKeySource : public KeySource {
public:
    // Neither source is owned; both must outlive this one. `pads` answers
    // with game keys and may be null.
    BoundKeySource(const KeySource& keyboard, const KeySource* pads);

    bool isKeyPressed(sf::Keyboard::Key key) const override;

    void setBindings(const KeyBindings& newBindings);
    const KeyBindings& getBindings() const;
    // Asked at every read; none means never raw.
    void setRawKeysWanted(std::function<bool()> wanted);

private:
    bool isBoundKeyHeld(sf::Keyboard::Key gameKey) const;

    const KeySource& keyboard;
    const KeySource* pads;
    KeyBindings bindings;
    std::function<bool()> rawKeysWanted;
};
