/*
 * Passes questions about a pad on to SFML and gives a neutral answer for a button or axis the pad
 * lacks.
 */
#include "app/SfmlJoystickState.h"

#include <SFML/Window/Joystick.hpp>

bool SfmlJoystickState::isConnected(unsigned pad) const {
    return sf::Joystick::isConnected(pad);
}

unsigned SfmlJoystickState::getVendorId(unsigned pad) const {
    return sf::Joystick::getIdentification(pad).vendorId;
}

bool SfmlJoystickState::isButtonPressed(unsigned pad, unsigned button) const {
    // A button beyond the pad's own count reads as released.
    return button < sf::Joystick::getButtonCount(pad) && sf::Joystick::isButtonPressed(pad, button);
}

float SfmlJoystickState::getAxisPosition(unsigned pad, unsigned axis) const {
    // Checked before the cast, since a larger number names no SFML axis; 0 is also what a centred
    // stick reads.
    if (axis >= sf::Joystick::AxisCount) {
        return 0.f;
    }
    const auto sfmlAxis = static_cast<sf::Joystick::Axis>(axis);
    return sf::Joystick::hasAxis(pad, sfmlAxis) ? sf::Joystick::getAxisPosition(pad, sfmlAxis)
                                                : 0.f;
}
