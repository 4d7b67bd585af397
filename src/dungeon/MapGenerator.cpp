/*
 * Grows a cave on a map by cellular automaton, joins its floor, splits that floor into rooms and
 * picks the start and end. The terrain steps write straight to the map; while regions are being
 * joined, a RegionGrid tracks which floor is joined and has to change in step with the map.
 * Smoothing can split joined floor, so both generation routes end with connectRegions. The start,
 * end and random cells are drawn from the map's rooms, so findRooms has to run before them.
 */
#include "dungeon/MapGenerator.h"

#include "core/GenericException.h"
#include "core/Random.h"
#include "dungeon/DigOutlook.h"
#include "dungeon/Map.h"
#include "dungeon/RegionGrid.h"
#include "dungeon/RoomBasins.h"

#include <algorithm>
#include <ctime>
#include <iostream>
#include <stdexcept>
#include <unordered_set>

namespace {

// Chances of 1 and above or 0 and below are settled without a draw, so rules with such a chance
// use up no random numbers.
bool passesEdgeTest(float chance) {
    if (chance >= 1.0f) {
        return true;
    }
    if (chance <= 0.0f) {
        return false;
    }
    return chance > Random::fraction();
}

int chooseSeed(int seed) {
    return seed != 0 ? seed : static_cast<int>(std::time(nullptr));
}

} // namespace

MapGenerator::MapGenerator(Map& map, int seed)
    : width(static_cast<int>(map.getWidth())), height(static_cast<int>(map.getHeight())),
      map(&map) {
    Random::seed(static_cast<std::uint32_t>(chooseSeed(seed)));
}

MapGenerator::~MapGenerator() = default;

void MapGenerator::generate(float wallChance) {
    std::cout << "Starting Generation" << std::endl;
    randomFill(wallChance);
    // Wall counts run from 0 to 9: here 0 and 6 to 9 give wall, 2 to 4 give floor, and 1 or 5 give
    // wall about two times in three.
    for (int i = 0; i < 5; ++i) {
        applyRule(5, 1, 0.67f, false);
    }
    std::cout << "Connecting Rooms" << std::endl;
    connectRegions(true, 10);
    for (int i = 0; i < 3; ++i) {
        // No count is as low as -1, so only the upper bound works: five or more walls out of nine
        // make a wall. This can close a narrow passage, hence the reconnection after each round.
        applyRule(5, -1, 1.0f, false);
        connectRegions(false, 10);
    }
}

void MapGenerator::generateLarge(float wallChance) {
    std::cout << "Starting Generation" << std::endl;
    randomFill(wallChance);
    for (int i = 0; i < 8; ++i) {
        applyRule(5, 1, 0.75f, false);
    }
    closeGaps();
    applyRule(6, -1, 1.0f, false);
    // A floor cell adds nothing to its own count, so 8 is reached only when all the cells around
    // it are walls: this fills single-cell holes and, with keepWalls, changes nothing else.
    applyRule(8, -1, 1.0f, true);
    connectRegions(true, 10);
}

void MapGenerator::findRooms() {
    RoomBasins basins(*map);
    basins.label();
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const int label = basins.getLabel(x, y);
            // Labels up to 2 are not rooms. Label 3 becomes room 1, which gives the numbering from
            // 1 that getRandomRoomCell relies on.
            if (label > 2) {
                map->setRoomId(x, y, label - 2);
            }
        }
    }
    connectNeighbouringRooms(basins);
}

void MapGenerator::placeStartAndEnd() {
    std::map<int, MapRoom>& rooms = map->getRooms();
    if (rooms.empty()) {
        throw GenericException("No rooms on this map to place starting or end position!");
    }
    MapRoom* startRoom = nullptr;
    MapRoom* endRoom = nullptr;
    if (rooms.size() == 1) {
        startRoom = &rooms.begin()->second;
        endRoom = startRoom;
    } else {
        pickStartAndEndRooms(startRoom, endRoom);
    }
    if (!startRoom) {
        throw GenericException("No starting position found!");
    }
    const MapRoom::Cell& start = startRoom->getRandomCell();
    if (map->getTile(start.first, start.second) != 1) {
        throw GenericException("Invalid starting position found!");
    }
    map->startX = start.first;
    map->startY = start.second;
    if (!endRoom) {
        throw GenericException("No end position found!");
    }
    const MapRoom::Cell& end = endRoom->getRandomCell();
    if (map->getTile(end.first, end.second) != 1) {
        throw GenericException("Invalid end position found!");
    }
    map->endX = end.first;
    map->endY = end.second;
}

MapRoom::Cell& MapGenerator::getRandomRoomCell() {
    std::map<int, MapRoom>& rooms = map->getRooms();
    if (rooms.empty()) {
        throw GenericException("No rooms on this map to pick a cell from!");
    }
    // Draws from 1 to the number of rooms, which is sure to be a key only while the room numbers
    // have no gaps.
    const int number = Random::next() % static_cast<int>(rooms.size()) + 1;
    auto room = rooms.find(number);
    if (room == rooms.end()) {
        throw std::out_of_range("MapGenerator::getRandomRoomCell: room numbers have gaps");
    }
    // Drawing cells of a room whose every cell is occupied would never end.
    for (std::size_t tried = 0; !hasOpenCell(room->second); ++tried) {
        // After as many steps as there are rooms the search is back where it began, with every
        // room tested.
        if (tried == rooms.size()) {
            throw GenericException("No open cell left in any room!");
        }
        if (++room == rooms.end()) {
            room = rooms.begin();
        }
    }
    while (true) {
        MapRoom::Cell& cell = room->second.getRandomCell();
        if (map->getTile(cell.first, cell.second) == 1) {
            return cell;
        }
    }
}

void MapGenerator::randomFill(float wallChance) {
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            // One draw per cell, column by column; another loop order would give a different cave
            // for the same seed.
            if (wallChance > Random::fraction()) {
                map->setWall(x, y);
            } else {
                map->setFloor(x, y);
            }
        }
    }
}

void MapGenerator::applyRule(int upper, int lower, float chance, bool keepWalls) {
    // The terrain as it was before this generation, with a ring of outside
    // cells that count as walls.
    const int stride = height + 2;
    std::vector<unsigned char> walls(static_cast<std::size_t>(width + 2) * stride, 1);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            // Shifted by one for the ring: with height 3 the stride is 5, and cell (0, 0) lands at
            // index 6.
            walls[(x + 1) * stride + y + 1] = map->isWall(x, y) ? 1 : 0;
        }
    }
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            bool wall = keepWalls && walls[(x + 1) * stride + y + 1];
            if (!wall) {
                const int m = countWalls(walls, x, y);
                wall = m < lower || m > upper ||
                       ((m == lower || m == upper) && passesEdgeTest(chance));
            }
            if (wall) {
                map->setWall(x, y);
            } else {
                map->setFloor(x, y);
            }
        }
    }
}

// The first rule keeps a wall only where all nine cells are walls; the second makes a wall of any
// cell with a wall in its square. Walls one or two cells thick between open areas vanish, while
// one three thick shrinks to its middle line and grows back. Cells on the map's edge end as walls,
// since the outside ring counts.
void MapGenerator::closeGaps() {
    applyRule(9, -1, 1.0f, false);
    applyRule(1, -1, 1.0f, false);
}

void MapGenerator::connectRegions(bool tunnel, int tolerance) {
    RegionGrid work(*map);
    // With no floor at all there is nothing to connect, and no main region to find.
    if (work.getUnjoinedCount() == 0) {
        return;
    }
    const Cell main = chooseMainRegion(work);
    DigOutlook outlook(work, tunnel);
    work.join(main.first, main.second);
    std::cout << "Check if all connected" << std::endl;
    int x = drawX();
    int y = drawY();
    // Thirty misses in a row take this from 1 to 31, past the bound below, and the next cell is
    // then an aimed one; a hit starts the count afresh.
    int misses = 1;
    // Everything joined is always enough, whatever the tolerance.
    const int allowed = std::max(tolerance, 0);
    // Rounds since the work grid last changed.
    std::int64_t idle = 0;
    while (true) {
        ++idle;
        if (work.get(x, y) == RegionGrid::Unjoined) {
            if (digFrom(work, x, y, tunnel)) {
                idle = 0;
            }
            misses = 0;
        }
        const int unjoined = work.getUnjoinedCount();
        if (unjoined <= allowed || isHopeless(outlook, unjoined, idle)) {
            wallUnjoined(work);
            return;
        }
        ++misses;
        x = drawX();
        y = drawY();
        if (misses > 30) {
            // Too many misses: aim at a random unjoined cell instead.
            work.pickUnjoined(x, y);
        }
    }
}

bool MapGenerator::digFrom(RegionGrid& work, int x, int y, bool tunnel) {
    static constexpr int steps[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    const int direction = Random::next() % 4;
    const int dx = steps[direction][0];
    const int dy = steps[direction][1];
    const std::optional<Cell> end = findDigEnd(work, x, y, dx, dy, tunnel);
    if (!end) {
        return false;
    }
    if (tunnel) {
        carveTunnel(work, *end, dx, dy);
    } else {
        openWall(work, end->first, end->second);
    }
    return true;
}

int MapGenerator::drawX() const {
    return Random::next() % width;
}

int MapGenerator::drawY() const {
    return Random::next() % height;
}

// Leaves out the outer ring: for a width of 10, x runs from 1 to 8. Digs open only such cells, so
// the neighbour reads in openWall stay in range.
bool MapGenerator::isInterior(int x, int y) const {
    return x >= 1 && x <= width - 2 && y >= 1 && y <= height - 2;
}

// In the padded copy, map cell (x, y) sits at (x + 1, y + 1), so a square starting at x and y is
// centred on it. The cell itself is counted.
int MapGenerator::countWalls(const std::vector<unsigned char>& walls, int x, int y) const {
    const int stride = height + 2;
    int count = 0;
    for (int column = x; column <= x + 2; ++column) {
        const unsigned char* cells = &walls[column * stride + y];
        count += cells[0] + cells[1] + cells[2];
    }
    return count;
}

MapGenerator::Cell MapGenerator::chooseMainRegion(RegionGrid& work) {
    // Draws keep missing the floor only when there is almost none; after this
    // many misses in a row (over a thousand times the expected number) the
    // first floor cell is taken instead, so that the search surely ends.
    const std::int64_t cells = static_cast<std::int64_t>(width) * height;
    // The division needs at least one unjoined cell, which connectRegions checks first. With 4000
    // cells and 40 of floor this allows 1024 * 101 = 103424 misses.
    const std::int64_t patience = 1024 * (cells / work.getUnjoinedCount() + 1);
    std::int64_t misses = 0;
    int divisor = 4;
    while (misses < patience) {
        const int x = drawX();
        const int y = drawY();
        if (work.get(x, y) != RegionGrid::Unjoined) {
            ++misses;
            continue;
        }
        misses = 0;
        // The demand falls with each region found too small: on 4000 cells it is 1000, then 800,
        // then 666.
        const int limit = width * height / divisor;
        if (work.countUnjoinedRegion(x, y, limit) >= limit) {
            return {x, y};
        }
        ++divisor;
    }
    Cell first;
    work.locateUnjoined(0, first.first, first.second);
    return first;
}

// Walks from (x, y) in one direction to the cell where the dig ends, or gives nothing when it
// reaches the outer ring. On a row with unjoined floor at 1 and 2, wall at 3 and 4 and joined
// floor at 5, a dig to the right from 1 ends at 5 with a tunnel and at 3 without.
std::optional<MapGenerator::Cell> MapGenerator::findDigEnd(const RegionGrid& work, int x, int y,
                                                           int dx, int dy, bool tunnel) const {
    if (!isInterior(x, y)) {
        return std::nullopt;
    }
    int skipped = RegionGrid::Unjoined;
    // Without a tunnel the dig stops at the first wall; with one it goes on
    // through the rock and must come out on joined floor.
    for (int pass = 0; pass < (tunnel ? 2 : 1); ++pass) {
        while (work.get(x, y) == skipped) {
            x += dx;
            y += dy;
            if (!isInterior(x, y)) {
                return std::nullopt;
            }
        }
        skipped = RegionGrid::Wall;
    }
    if (tunnel && work.get(x, y) != RegionGrid::Joined) {
        return std::nullopt;
    }
    return Cell(x, y);
}

void MapGenerator::openWall(RegionGrid& work, int x, int y) {
    work.open(x, y);
    map->setFloor(x, y);
    // Touching joined floor on any side links the region the dig came from as well; otherwise the
    // cell merely extends that region, and a later dig can go on from it.
    if (work.get(x - 1, y) == RegionGrid::Joined || work.get(x + 1, y) == RegionGrid::Joined ||
        work.get(x, y - 1) == RegionGrid::Joined || work.get(x, y + 1) == RegionGrid::Joined) {
        work.join(x, y);
    }
}

// Works backwards from the joined end until the next cell back is the unjoined floor the dig came
// from. With wall at 3 and 4 and the end at 5 it opens 4, then 3, and stops because 2 is unjoined.
// Joining waits until the whole way is open.
void MapGenerator::carveTunnel(RegionGrid& work, Cell end, int dx, int dy) {
    int x = end.first - dx;
    int y = end.second - dy;
    while (true) {
        work.open(x, y);
        map->setFloor(x, y);
        const int backX = x - dx;
        const int backY = y - dy;
        if (!isInterior(backX, backY) || work.get(backX, backY) == RegionGrid::Unjoined) {
            break;
        }
        x = backX;
        y = backY;
    }
    work.join(x, y);
}

bool MapGenerator::isHopeless(DigOutlook& outlook, int unjoined, std::int64_t idle) const {
    // Checked only after 1024, 2048, 4096... rounds without a change.
    if (idle < 1024 || (idle & (idle - 1)) != 0) {
        return false;
    }
    if (!outlook.canDigAnywhere()) {
        // No dig can change the grid any more: the unjoined floor (on the
        // outer ring, or out of every tunnel's line) would be waited for forever.
        return true;
    }
    // Digging is still possible but has not happened for over a million
    // times the rounds it takes on average; give up rather than risk forever.
    const std::int64_t limit = (static_cast<std::int64_t>(unjoined) + 1) << 20;
    return idle >= limit;
}

void MapGenerator::wallUnjoined(RegionGrid& work) {
    work.forEachUnjoined([this](int x, int y) { map->setWall(x, y); });
}

void MapGenerator::connectNeighbouringRooms(const RoomBasins& basins) {
    // Connecting two rooms again changes nothing; remembering the pairs spares
    // large rooms a search of their contact lists per touching cell.
    std::unordered_set<std::uint64_t> connected;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const int label = basins.getLabel(x, y);
            if (label <= 2) {
                continue;
            }
            const Cell neighbours[4] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
            for (const auto& [nx, ny] : neighbours) {
                if (nx < 0 || ny < 0 || nx >= width || ny >= height) {
                    continue;
                }
                const int other = basins.getLabel(nx, ny);
                if (other <= 2 || other == label) {
                    continue;
                }
                // The smaller label goes in the upper half, so labels 3 and 5 give the same key
                // from either side of the contact.
                const std::uint64_t pair = static_cast<std::uint64_t>(std::min(label, other))
                                               << 32 |
                                           static_cast<std::uint32_t>(std::max(label, other));
                if (connected.insert(pair).second) {
                    map->connectRooms(label - 2, other - 2);
                }
            }
        }
    }
}

void MapGenerator::pickStartAndEndRooms(MapRoom*& start, MapRoom*& end) {
    std::map<int, MapRoom>& rooms = map->getRooms();
    const auto isLeaf = [](const auto& entry) { return entry.second.getConnectionCount() == 1; };
    const int leaves = static_cast<int>(std::count_if(rooms.begin(), rooms.end(), isLeaf));
    // A leaf room has exactly one contact. With fewer than two leaves, all rooms form the pool, so
    // that two different ones can still be picked.
    const bool leavesOnly = leaves >= 2;
    const int poolSize = leavesOnly ? leaves : static_cast<int>(rooms.size());
    const int startMember = Random::next() % poolSize;
    // Drawn from one place fewer and moved up past the start, so the two always differ: with five
    // members and start 2, draws 0 to 3 become 0, 1, 3 and 4. The pool must hold at least two
    // rooms, or the remainder would divide by zero.
    int endMember = Random::next() % (poolSize - 1);
    if (endMember >= startMember) {
        ++endMember;
    }
    int member = 0;
    for (auto& entry : rooms) {
        if (leavesOnly && !isLeaf(entry)) {
            continue;
        }
        if (member == startMember) {
            start = &entry.second;
        }
        if (member == endMember) {
            end = &entry.second;
        }
        ++member;
    }
}

bool MapGenerator::hasOpenCell(const MapRoom& room) const {
    const std::vector<MapRoom::Cell>& cells = room.getCells();
    return std::any_of(cells.begin(), cells.end(), [this](const MapRoom::Cell& cell) {
        return map->getTile(cell.first, cell.second) == 1;
    });
}

void MapGenerator::generateLevel() {
    const float wallChance = 0.45f;
    // One long side is enough for the large route; exactly 200 still takes the ordinary one.
    if (map->getWidth() > 200 || map->getHeight() > 200) {
        generateLarge(wallChance);
    } else {
        generate(wallChance);
    }
    findRooms();
    placeStartAndEnd();
}
