#pragma once

#include "core/GameSignal.h"

#include <SFML/Graphics/Rect.hpp>

class GameSignals;

// Something on a dungeon level that reacts to the party: stairs, a chest, a
// wandering enemy. The walking scene asks every event once per frame whether
// the party sets it off, triggers it (after the action key when the event
// wants one) and drops it once it is done.
class MapEvent {
public:
    explicit MapEvent(bool requiresAction);
    virtual ~MapEvent();

    MapEvent(const MapEvent&) = delete;
    MapEvent& operator=(const MapEvent&) = delete;

    // partyBounds: the party's feet box in map pixels; facing: 0 up, 1 right,
    // 2 down, 3 left; dt: the frame time in seconds.
    virtual bool checkTrigger(const sf::FloatRect& partyBounds, int facing, float dt);
    virtual void trigger();

    bool requiresAction() const;
    bool isDone() const;
    // Where the event tells what the party notices (the scene that holds it
    // hands them over; not owned, null tells nobody).
    void setSignals(GameSignals* signals);

    // Whether the rectangles share a positive area; touching edges do not
    // count. Negative sizes are allowed.
    static bool overlaps(const sf::FloatRect& a, const sf::FloatRect& b);

protected:
    bool isTriggered() const;
    void setDone();
    void announce(GameSignal signal);

private:
    bool actionRequired;
    bool triggered;
    bool done;
    GameSignals* signals = nullptr;
};
