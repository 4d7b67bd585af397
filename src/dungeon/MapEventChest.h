#pragma once

#include "dungeon/MapEventTile.h"

#include <functional>

// A chest opened with the action key while facing it. It gives the party one
// piece of equipment and tells so in a message; afterwards it stays, empty,
// and says so in a message each time it is opened again.
class MapEventChest : public MapEventTile {
public:
    MapEventChest(int x, int y);
    virtual ~MapEventChest();

    void trigger() override;
    bool isOpened() const;
    // Called once, when the chest gives its item: the level shows it open.
    void setOnOpened(std::function<void()> callback);

private:
    std::function<void()> onOpened;
};
