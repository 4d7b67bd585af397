#pragma once

#include "dungeon/MapEventTile.h"

#include <functional>

// Stairs up (on the start cell) or down (on the end cell), taken with the
// action key while standing on them, as often as the party likes. Stairs that
// lead nowhere do not react at all, so that the action key goes to what the
// party faces from them (the chest beside the first level's way in).
class MapEventStairs : public MapEventTile {
public:
    MapEventStairs(bool goesDown, int x, int y);
    virtual ~MapEventStairs();

    // Contact with the cell, while the stairs lead somewhere.
    bool checkTrigger(const sf::FloatRect& partyBounds, int facing, float dt) override;
    void trigger() override;
    bool isGoingDown() const;
    // Asked of the controller: up from the first level, or down from the
    // last while nothing lies below it; but a way out that is open leads out.
    bool leadsNowhere() const;
    // The last level's down stairs lead out of the caves once isOpen says
    // the way is open (its guardian fell): taking them then calls leave,
    // which wins the run. The controller's descent is not asked: below the
    // last level there is none.
    void setWayOut(std::function<bool()> isOpen, std::function<void()> leave);
    bool isWayOutOpen() const;

private:
    bool goesDown;
    std::function<bool()> wayOut;
    std::function<void()> leave;
};
