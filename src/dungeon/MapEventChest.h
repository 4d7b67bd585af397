#pragma once

#include "dungeon/MapEventTile.h"

// A chest opened with the action key while facing it. It gives the party one
// piece of equipment and tells so in a message; afterwards it stays, empty.
class MapEventChest : public MapEventTile {
public:
    MapEventChest(int x, int y);
    virtual ~MapEventChest();

    void trigger() override;
    bool isOpened() const;
};
