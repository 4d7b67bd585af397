#pragma once

#include "dungeon/MapEventTile.h"

// Stairs up (on the start cell) or down (on the end cell), taken with the
// action key while standing on them, as often as the party likes.
class MapEventStairs : public MapEventTile {
public:
    MapEventStairs(bool goesDown, int x, int y);
    virtual ~MapEventStairs();

    void trigger() override;
    bool isGoingDown() const;

private:
    bool goesDown;
};
