#pragma once

#include "core/JoystickState.h"

// SFML's joysticks. Their state is what the window's last event poll read.
class SfmlJoystickState : public JoystickState {
public:
    bool isConnected(unsigned pad) const override;
    unsigned getVendorId(unsigned pad) const override;
    bool isButtonPressed(unsigned pad, unsigned button) const override;
    float getAxisPosition(unsigned pad, unsigned axis) const override;
};
