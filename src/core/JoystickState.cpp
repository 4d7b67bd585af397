/*
 * Defines the interface's virtual destructor out of line; implementations supply the readings.
 */
#include "core/JoystickState.h"

JoystickState::~JoystickState() = default;
