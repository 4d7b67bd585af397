#pragma once

#include "core/FrameClock.h"

// Every frame lasts the same, settable time: makes scripted play repeatable.
class FixedFrameClock : public FrameClock {
public:
    explicit FixedFrameClock(sf::Time step = sf::seconds(1.f / 60.f));

    sf::Time restart() override;
    void setStep(sf::Time newStep);

private:
    sf::Time step;
};
