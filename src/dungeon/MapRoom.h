#pragma once

#include <utility>
#include <vector>

// One room of a level: its cells in the order they were assigned and the rooms
// it touches. The neighbours point into the map's room container, whose
// elements never move.
class MapRoom {
public:
    using Cell = std::pair<int, int>;

    explicit MapRoom(int id);
    virtual ~MapRoom();

    void addCell(int x, int y);
    // Does nothing when the room is already listed.
    void addConnection(MapRoom* room);
    int getConnectionCount() const;
    // One draw of the game's random sequence picks the cell. Throws
    // std::out_of_range when the room has no cell.
    Cell& getRandomCell();

    int getId() const;
    const std::vector<Cell>& getCells() const;
    const std::vector<MapRoom*>& getConnections() const;

private:
    std::vector<MapRoom*> connections;
    std::vector<Cell> cells;
    int id;
};
