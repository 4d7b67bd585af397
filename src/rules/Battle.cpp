/*
 * Keeps the started battles as a linked stack: running points to the newest and previous leads to
 * the one below it. The static functions turn to the battle on top and fall back to an empty list,
 * the game's random sequence or silence when there is none.
 */
#include "rules/Battle.h"

#include "core/Random.h"

namespace {

Battle* running = nullptr;

} // namespace

Battle* Battle::getActive() {
    return running;
}

std::vector<Entity*> Battle::getActiveParticipants() {
    return running != nullptr ? running->getParticipants() : std::vector<Entity*>();
}

int Battle::drawRandom() {
    return running != nullptr ? running->drawFromSource() : Random::next();
}

void Battle::report(const BattleEvent& event) {
    if (running != nullptr) {
        running->onFighterEvent(event);
    }
}

Battle::Battle() : previous(nullptr) {}

Battle::~Battle() {
    stopRunning(this);
}

void Battle::startRunning(Battle* battle) {
    battle->previous = running;
    running = battle;
}

void Battle::stopRunning(Battle* battle) {
    if (running == battle) {
        running = battle->previous;
        battle->previous = nullptr;
        return;
    }
    // An older battle stops first: the one that started after it now follows
    // the one that ran before it.
    for (Battle* later = running; later != nullptr; later = later->previous) {
        // With C over B over A, stopping B links C to A and leaves running at C.
        if (later->previous == battle) {
            later->previous = battle->previous;
            battle->previous = nullptr;
            return;
        }
    }
}
