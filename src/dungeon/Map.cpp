/*
 * Stores a level as grids of cells and answers questions about them. Terrain and room numbers have
 * one entry per cell, while each tile layer has two by two entries per cell, so layer indices are
 * doubled cell indices. Layers must be added before tiles are written or read. The reading of
 * terrain and the access to layer tiles check the cell's bounds; the terrain and room setters
 * index directly.
 */
#include "dungeon/Map.h"

#include <cmath>

Map::Map(unsigned width, unsigned height)
    : startX(-1), startY(-1), endX(-1), endY(-1), terrain(width, std::vector<int>(height, Wall)),
      roomIds(width, std::vector<int>(height, 0)), layerCount(0), width(width), height(height) {}

Map::~Map() = default;

unsigned Map::getWidth() const {
    return width;
}

unsigned Map::getHeight() const {
    return height;
}

int Map::getTile(unsigned x, unsigned y) const {
    // A negative int arrives here as a huge unsigned number, so this single test covers all four
    // sides of the map.
    return isInside(x, y) ? terrain[x][y] : 0;
}

void Map::setTile(unsigned x, unsigned y, int value) {
    terrain[x][y] = value;
}

void Map::setWall(unsigned x, unsigned y) {
    terrain[x][y] = Wall;
}

void Map::setFloor(unsigned x, unsigned y) {
    terrain[x][y] = Floor;
}

bool Map::isWall(unsigned x, unsigned y) const {
    return terrain[x][y] == Wall;
}

bool Map::isBlocked(unsigned x, unsigned y) const {
    const int tile = getTile(x, y);
    return tile == Wall || tile == Unused || tile == Occupied;
}

// Turns the rectangle's edges into a range of cells and looks for a blocked one. If tiles were 32
// pixels wide, a left edge of 40 and a width of 24 would give 40 / 32 and 64 / 32, so columns 1
// and 2 are tested.
bool Map::collides(const sf::FloatRect& rect) const {
    const float size = static_cast<float>(TileMap::getTileSize());
    const float left = std::floor(rect.left / size);
    const float right = std::floor((rect.left + rect.width) / size);
    const float top = std::floor(rect.top / size);
    const float bottom = std::floor((rect.top + rect.height) / size);
    // Must come before the comparisons below: they are all false for NaN, which would then reach
    // the integer conversion.
    if (!std::isfinite(left) || !std::isfinite(right) || !std::isfinite(top) ||
        !std::isfinite(bottom)) {
        // Nothing sensible can enter such a rectangle.
        return true;
    }
    if (right < left || bottom < top) {
        return false;
    }
    // Every cell of a non-empty range is tested, so a range reaching outside
    // the map meets a blocked cell; deciding that in floating point keeps huge
    // values away from the integer conversion.
    if (left < 0 || top < 0 || right >= static_cast<float>(width) ||
        bottom >= static_cast<float>(height)) {
        return true;
    }
    for (auto x = static_cast<unsigned>(left); x <= static_cast<unsigned>(right); ++x) {
        for (auto y = static_cast<unsigned>(top); y <= static_cast<unsigned>(bottom); ++y) {
            if (isBlocked(x, y)) {
                return true;
            }
        }
    }
    return false;
}

void Map::setRoomId(unsigned x, unsigned y, int id) {
    roomIds[x][y] = id;
    const auto number = static_cast<std::size_t>(id);
    // The bound keeps one large number from blowing up the vector. On a 40 by 30 map, room 1200
    // still gets an entry, while 1201 and negative numbers are looked up in the map of rooms for
    // each cell.
    const bool indexed = id >= 0 && number <= static_cast<std::size_t>(width) * height;
    if (indexed && number < roomsByNumber.size() && roomsByNumber[number]) {
        roomsByNumber[number]->addCell(static_cast<int>(x), static_cast<int>(y));
        return;
    }
    // Builds a room only when the number is new. A std::map does not move its elements when others
    // are added, so the pointers kept in roomsByNumber and in the rooms' connections stay valid.
    MapRoom& room = rooms.try_emplace(id, id).first->second;
    if (indexed) {
        if (number >= roomsByNumber.size()) {
            roomsByNumber.resize(number + 1, nullptr);
        }
        roomsByNumber[number] = &room;
    }
    room.addCell(static_cast<int>(x), static_cast<int>(y));
}

int Map::getRoomId(unsigned x, unsigned y) const {
    return roomIds[x][y];
}

void Map::connectRooms(int a, int b) {
    // Both rooms are looked up before either is changed, so an unknown number leaves no one-sided
    // connection.
    MapRoom& first = rooms.at(a);
    MapRoom& second = rooms.at(b);
    first.addConnection(&second);
    second.addConnection(&first);
}

std::map<int, MapRoom>& Map::getRooms() {
    return rooms;
}

const std::map<int, MapRoom>& Map::getRooms() const {
    return rooms;
}

void Map::setLayerCount(unsigned count) {
    // The count is replaced but the layers are appended, so the two agree when this is called once
    // per map.
    layerCount = count;
    for (unsigned i = 0; i < count; ++i) {
        layers.emplace_back(2 * width, std::vector<unsigned>(2 * height, 0));
    }
}

unsigned Map::getLayerCount() const {
    return layerCount;
}

void Map::setLayerTiles(unsigned x, unsigned y, unsigned topLeft, unsigned topRight,
                        unsigned bottomLeft, unsigned bottomRight, unsigned layer) {
    // The layer is looked up before the cell is checked, so a wrong layer throws even for a cell
    // outside the map.
    TileMap::Layer& tiles = layers.at(layer);
    if (!isInside(x, y)) {
        return;
    }
    // Cell (3, 5) owns columns 6 and 7 and rows 10 and 11 of the layer.
    tiles[2 * x][2 * y] = topLeft;
    tiles[2 * x + 1][2 * y] = topRight;
    tiles[2 * x][2 * y + 1] = bottomLeft;
    tiles[2 * x + 1][2 * y + 1] = bottomRight;
}

void Map::setLayerTile(unsigned x, unsigned y, unsigned tile, unsigned layer) {
    setLayerTiles(x, y, tile, tile, tile, tile, layer);
}

unsigned Map::getLayerTile(unsigned x, unsigned y, unsigned layer) const {
    const TileMap::Layer& tiles = layers.at(layer);
    return isInside(x, y) ? tiles[2 * x][2 * y] : 0;
}

const TileMap::Layer& Map::getLayer(unsigned layer) const {
    return layers.at(layer);
}

void Map::loadTileMap(TileMap& tileMap, unsigned layer, const sf::Color& colour) const {
    tileMap.load(layers.at(layer), width, height, colour);
}

bool Map::isStartOrEnd(int x, int y) const {
    // While the start and the end are still -1, no cell inside the map matches.
    return (x == startX && y == startY) || (x == endX && y == endY);
}

bool Map::isInside(unsigned x, unsigned y) const {
    return x < width && y < height;
}
