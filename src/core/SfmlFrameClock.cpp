/*
 * Returns the time since the previous restart and begins counting again in the same call.
 */
#include "core/SfmlFrameClock.h"

sf::Time SfmlFrameClock::restart() {
    return clock.restart();
}
