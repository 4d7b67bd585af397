#pragma once

#include "core/JoystickState.h"
#include "core/KeySet.h"
#include "core/KeySource.h"

#include <array>

// The game's keys from every connected gamepad: the D-pad and the left stick
// walk and move through menus (the arrow keys), the south button confirms
// (Space), the east button cancels and Start opens the game menu (Delete).
//
// What a pad holds when it is plugged in, or when the window gets the focus
// back, counts only once it is let go and pressed again.
class GamepadKeys : public KeySource {
public:
    // How far a stick or the D-pad must be pushed, of 100.
    static constexpr float deadZone = 50.f;
    static constexpr unsigned southButton = 0;
    static constexpr unsigned eastButton = 1;
    // Start on most pads; pads by Sony number it 9.
    static constexpr unsigned startButton = 7;
    static constexpr unsigned sonyStartButton = 9;
    static constexpr unsigned sonyVendorId = 0x054c;

    // The state is not owned.
    explicit GamepadKeys(const JoystickState& pads);

    bool isKeyPressed(sf::Keyboard::Key key) const override;

    // Once a frame, before the frame reads its keys.
    void update();
    // The window lost the focus: nothing is held until pressed anew.
    void releaseAll();

private:
    KeySet readPad(unsigned pad) const;

    const JoystickState& pads;
    KeySet held;
    // Held since before the pad was plugged in or the focus came back.
    std::array<KeySet, JoystickState::padCount> waitingForRelease;
    std::array<bool, JoystickState::padCount> connected{};
};
