/*
 * Polls the pads into one set of game keys. Each update rebuilds that set from nothing, merging
 * what the connected pads hold minus the keys still waiting for release, and isKeyPressed answers
 * from it until the next update or releaseAll.
 */
#include "core/GamepadKeys.h"

#include "core/KeyBindings.h"

namespace {

enum Axis : unsigned { StickX = 0, StickY = 1, PovX = 6, PovY = 7 };

void setKey(KeySet& keys, KeyBindings::Action action, bool down) {
    if (down) {
        keys.set(static_cast<std::size_t>(KeyBindings::gameKey(action)));
    }
}

} // namespace

GamepadKeys::GamepadKeys(const JoystickState& pads) : pads(pads) {}

bool GamepadKeys::isKeyPressed(sf::Keyboard::Key key) const {
    // SFML's Unknown is -1, which the cast would turn into a huge index, so the range is tested
    // first.
    return key >= 0 && key < sf::Keyboard::KeyCount && held.test(static_cast<std::size_t>(key));
}

void GamepadKeys::update() {
    held.reset();
    for (unsigned pad = 0; pad < JoystickState::padCount; ++pad) {
        const bool nowConnected = pads.isConnected(pad);
        const KeySet keys = nowConnected ? readPad(pad) : KeySet();
        if (nowConnected && !connected[pad]) {
            waitingForRelease[pad] = keys;
        }
        connected[pad] = nowConnected;
        // A waiting key drops out on the first update that finds it up. With Space held at
        // plug-in, the mask is {Space} and nothing counts; let go, the mask empties; pressed
        // again, Space is held.
        waitingForRelease[pad] &= keys;
        held |= keys & ~waitingForRelease[pad];
    }
}

void GamepadKeys::releaseAll() {
    for (unsigned pad = 0; pad < JoystickState::padCount; ++pad) {
        waitingForRelease[pad] = connected[pad] ? readPad(pad) : KeySet();
    }
    held.reset();
}

KeySet GamepadKeys::readPad(unsigned pad) const {
    const float x = pads.getAxisPosition(pad, StickX);
    const float y = pads.getAxisPosition(pad, StickY);
    const float povX = pads.getAxisPosition(pad, PovX);
    const float povY = pads.getAxisPosition(pad, PovY);
    const unsigned start = pads.getVendorId(pad) == sonyVendorId ? sonyStartButton : startButton;
    KeySet keys;
    // The comparisons are strict: an axis at -50 is at rest, one at -51 walks left.
    setKey(keys, KeyBindings::WalkLeft, x < -deadZone || povX < -deadZone);
    setKey(keys, KeyBindings::WalkRight, x > deadZone || povX > deadZone);
    setKey(keys, KeyBindings::WalkUp, y < -deadZone || povY < -deadZone);
    setKey(keys, KeyBindings::WalkDown, y > deadZone || povY > deadZone);
    setKey(keys, KeyBindings::Confirm, pads.isButtonPressed(pad, southButton));
    setKey(keys, KeyBindings::Cancel,
           pads.isButtonPressed(pad, eastButton) || pads.isButtonPressed(pad, start));
    return keys;
}
