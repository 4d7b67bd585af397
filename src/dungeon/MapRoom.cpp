/*
 * Gathers a room's cells and distinct neighbours, and draws a random cell from those gathered.
 */
#include "dungeon/MapRoom.h"

#include "core/Random.h"

#include <algorithm>
#include <stdexcept>

MapRoom::MapRoom(int id) : id(id) {}

MapRoom::~MapRoom() = default;

void MapRoom::addCell(int x, int y) {
    cells.emplace_back(x, y);
}

// Links one way only; the other room needs its own call to list this one.
void MapRoom::addConnection(MapRoom* room) {
    if (std::find(connections.begin(), connections.end(), room) == connections.end()) {
        connections.push_back(room);
    }
}

int MapRoom::getConnectionCount() const {
    return static_cast<int>(connections.size());
}

MapRoom::Cell& MapRoom::getRandomCell() {
    if (cells.empty()) {
        throw std::out_of_range("MapRoom::getRandomCell on a room without cells");
    }
    // The remainder turns the draw into an index: with 5 cells, a draw of 12 picks cells[2].
    const auto r = static_cast<std::size_t>(Random::next());
    return cells[r % cells.size()];
}

int MapRoom::getId() const {
    return id;
}

const std::vector<MapRoom::Cell>& MapRoom::getCells() const {
    return cells;
}

const std::vector<MapRoom*>& MapRoom::getConnections() const {
    return connections;
}
