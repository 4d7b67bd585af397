/*
 * Returns the stored step at each restart, however much real time has passed.
 */
#include "core/FixedFrameClock.h"

FixedFrameClock::FixedFrameClock(sf::Time step) : step(step) {}

sf::Time FixedFrameClock::restart() {
    return step;
}

void FixedFrameClock::setStep(sf::Time newStep) {
    step = newStep;
}
