#pragma once

#include "dungeon/MapRoom.h"
#include "dungeon/TileMap.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Rect.hpp>

#include <map>
#include <vector>

// The ground of one dungeon level: terrain and room number per cell, the rooms
// and their contacts, the start and end cells and the tile layers it is drawn
// from. Grids are indexed [x][y], x to the right and y downwards. Coordinates
// taken as unsigned make negative ones "outside the map".
//
class Map {
public:
    // The terrain of a cell. Unused is written by nothing and blocks like a wall.
    enum Terrain { Wall = 0, Floor = 1, Unused = 2, Occupied = 3 };

    Map(unsigned width, unsigned height);
    virtual ~Map();

    // Rooms point at their neighbours inside this map, so a copy would point
    // into the original.
    Map(const Map&) = delete;
    Map& operator=(const Map&) = delete;

    unsigned getWidth() const;
    unsigned getHeight() const;

    // 0 (wall) outside the map.
    int getTile(unsigned x, unsigned y) const;
    // The setters and isWall expect a cell inside the map.
    void setTile(unsigned x, unsigned y, int value);
    void setWall(unsigned x, unsigned y);
    void setFloor(unsigned x, unsigned y);
    bool isWall(unsigned x, unsigned y) const;
    // True outside the map and on terrain 0, 2 and 3.
    bool isBlocked(unsigned x, unsigned y) const;
    // Whether a rectangle in map pixels touches a blocked cell. Its right and
    // bottom edges count: an edge exactly on a cell boundary also tests the
    // cell beyond.
    bool collides(const sf::FloatRect& rect) const;

    // Assigns a cell to a room, creating the room on its first cell. A cell is
    // assigned once.
    void setRoomId(unsigned x, unsigned y, int id);
    int getRoomId(unsigned x, unsigned y) const;
    // Records that the two rooms touch. Throws std::out_of_range for an
    // unknown room.
    void connectRooms(int a, int b);
    // Rooms are never removed: their neighbours and the map keep pointers to them.
    std::map<int, MapRoom>& getRooms();
    const std::map<int, MapRoom>& getRooms() const;

    // Appends that many empty layers.
    void setLayerCount(unsigned count);
    unsigned getLayerCount() const;
    // Writes the four quarters of a cell; ignored outside the map. Throws
    // std::out_of_range for a layer that does not exist.
    void setLayerTiles(unsigned x, unsigned y, unsigned topLeft, unsigned topRight,
                       unsigned bottomLeft, unsigned bottomRight, unsigned layer);
    void setLayerTile(unsigned x, unsigned y, unsigned tile, unsigned layer);
    // The top-left quarter of the cell; 0 outside the map.
    unsigned getLayerTile(unsigned x, unsigned y, unsigned layer) const;
    // All quarters of a layer, indexed [quarter x][quarter y]. Throws
    // std::out_of_range for a layer that does not exist.
    const TileMap::Layer& getLayer(unsigned layer) const;
    // Throws std::out_of_range for a layer that does not exist.
    void loadTileMap(TileMap& tileMap, unsigned layer, const sf::Color& colour) const;

    // Whether the cell is the start or the end cell, where the stairs stand.
    bool isStartOrEnd(int x, int y) const;

    // -1 until the generator places them.
    int startX;
    int startY;
    int endX;
    int endY;

private:
    bool isInside(unsigned x, unsigned y) const;

    std::vector<std::vector<int>> terrain;
    std::vector<std::vector<int>> roomIds;
    std::vector<TileMap::Layer> layers;
    std::map<int, MapRoom> rooms;
    // roomsByNumber[id]: the room of a number no larger than the number of
    // cells, or null; spares setRoomId a search of the rooms per cell.
    std::vector<MapRoom*> roomsByNumber;
    unsigned layerCount;
    unsigned width;
    unsigned height;
};
