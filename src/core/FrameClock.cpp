/*
 * Defines the virtual destructor that lets clocks be deleted through the interface.
 */
#include "core/FrameClock.h"

FrameClock::~FrameClock() = default;
