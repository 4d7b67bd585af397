#pragma once

#include "dungeon/MapEvent.h"

// An event on one map cell. A walk-on event reacts while the party's feet
// overlap the cell; any other reacts while the party stands next to the cell
// and faces it.
class MapEventTile : public MapEvent {
public:
    MapEventTile(bool requiresAction, int x, int y, bool walkOn);
    virtual ~MapEventTile();

    bool checkTrigger(const sf::FloatRect& partyBounds, int facing, float dt) override;

    int getCellX() const;
    int getCellY() const;
    // The cell in map pixels.
    const sf::FloatRect& getArea() const;

private:
    sf::FloatRect area;
    bool walkOn;
    int cellX;
    int cellY;
};
