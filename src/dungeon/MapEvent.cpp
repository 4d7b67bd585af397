/*
 * Holds the state shared by the events of a level and the rectangle test they use for contact.
 * Being triggered and being done are separate flags: trigger sets the first, and a derived class
 * calls setDone itself when its event is over.
 */
#include "dungeon/MapEvent.h"

#include "core/GameSignals.h"

#include <algorithm>

namespace {

struct Span {
    float low;
    float high;
};

// Puts the ends in order, so a size of -10 at position 30 gives the span 20 to 30.
Span spanOf(float position, float size) {
    return {std::min(position, position + size), std::max(position, position + size)};
}

bool spansOverlap(const Span& a, const Span& b) {
    // The strict comparison leaves out mere contact: for 0 to 32 and 32 to 64 it asks whether 32 >
    // 32. An empty span overlaps nothing either.
    return std::min(a.high, b.high) > std::max(a.low, b.low);
}

} // namespace

MapEvent::MapEvent(bool requiresAction)
    : actionRequired(requiresAction), triggered(false), done(false) {}

MapEvent::~MapEvent() = default;

bool MapEvent::checkTrigger(const sf::FloatRect& /*partyBounds*/, int /*facing*/, float /*dt*/) {
    return true;
}

void MapEvent::trigger() {
    triggered = true;
}

bool MapEvent::requiresAction() const {
    return actionRequired;
}

bool MapEvent::isDone() const {
    return done;
}

bool MapEvent::overlaps(const sf::FloatRect& a, const sf::FloatRect& b) {
    return spansOverlap(spanOf(a.left, a.width), spanOf(b.left, b.width)) &&
           spansOverlap(spanOf(a.top, a.height), spanOf(b.top, b.height));
}

bool MapEvent::isTriggered() const {
    return triggered;
}

void MapEvent::setDone() {
    done = true;
}

void MapEvent::setSignals(GameSignals* heard) {
    signals = heard;
}

void MapEvent::announce(GameSignal signal) {
    if (signals != nullptr) {
        signals->announce(signal);
    }
}
