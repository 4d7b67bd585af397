#pragma once

// What the game asks of the gamepads: SFML's joysticks in the game, a
// scripted pad in tests.
class JoystickState {
public:
    // Pads are numbered from 0 to below this.
    static constexpr unsigned padCount = 8;

    virtual ~JoystickState();

    virtual bool isConnected(unsigned pad) const = 0;
    virtual unsigned getVendorId(unsigned pad) const = 0;
    virtual bool isButtonPressed(unsigned pad, unsigned button) const = 0;
    // Axes as SFML numbers them (X 0, Y 1, ..., PovX 6, PovY 7), -100 to 100.
    virtual float getAxisPosition(unsigned pad, unsigned axis) const = 0;
};
