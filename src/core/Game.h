#pragma once

#include "core/SceneFactory.h"

#include <string>

class Party;
class Scene;

// The game that the controller runs, as far as core has to reach it: the
// run's party and the scenes the controller adds on its own. Core knows
// neither the rules nor the scenes, so the application installs the game
// (GameController::setGame).
class Game : public SceneFactory {
public:
    virtual ~Game();

    // The party of the current run; null before the first run.
    virtual Party* getParty() = 0;
    // Takes ownership, deleting the previous party.
    virtual void setParty(Party* party) = 0;
    // Refreshes the party and tells whether nobody of its formation still
    // stands; an empty formation, or no party, counts as defeated.
    virtual bool isPartyDefeated() = 0;
    // The run as it stands, in a line: the screen on top (given) and the
    // party. A continued run must come back to the line it was kept with.
    virtual std::string describeState(Scene* top);
};
