/*
 * Dresses a finished terrain: it lays floor, wall faces and wall tops into tile layers and puts
 * objects on cells. Tiles are chosen per quarter of a cell from the neighbours' terrain, and cells
 * outside the map read as wall, so the edges need no special treatment. Objects that block are
 * held back where they would cut a passage. The passes and the placing share the map, so terrain
 * changed by one step is what the next one sees.
 */
#include "dungeon/MapFill.h"

#include "core/InvalidArgumentException.h"
#include "core/Random.h"
#include "dungeon/Map.h"

#include <algorithm>
#include <string>

namespace {

// The first tile of a set of five: quarterCases adds 0 to 4, so floor quarters use tiles 1 to 5
// and wall tops 288 to 292.
constexpr unsigned floorBase = 1;
constexpr unsigned faceInner = 256;
constexpr unsigned faceEnd = 257;
constexpr unsigned faceUpperOffset = 2;
constexpr unsigned wallTopBase = 288;

} // namespace

MapFill::MapFill(Map& map)
    : map(&map), width(static_cast<int>(map.getWidth())), height(static_cast<int>(map.getHeight())),
      maxTries(50) {}

MapFill::~MapFill() = default;

void MapFill::placeRandomItems(int layerA, int layerB, int layerC, int group, int count) {
    for (int i = 0; i < count; ++i) {
        // The item is chosen once and kept for all attempts. Only a refusal by canPlace leads to
        // another cell; a cell that fails the later tests ends the search for this object, so
        // fewer than count objects may appear.
        const FillItem& item = chooseItem(group);
        for (int attempt = 1; attempt <= maxTries; ++attempt) {
            const int x = Random::next() % width;
            const int y = Random::next() % height;
            if (!item.canPlace(*map, x, y, layerA, layerB)) {
                continue;
            }
            // A cell found on the last attempt is given up all the same, and
            // so is one where the object would hide the stairs.
            if (attempt < maxTries && (item.isPassable() || keepsPassage(x, y)) &&
                keepsStairsInSight(item, x, y)) {
                item.place(*map, x, y, layerA, layerB, layerC);
            }
            break;
        }
    }
}

void MapFill::placeItemAt(int layerA, int layerB, int layerC, int group, int x, int y) {
    const FillItem& item = chooseItem(group);
    // A refused item is dropped without notice. Callers that need a result ask takesGroupAt first.
    if (wouldPlace(item, x, y)) {
        item.place(*map, x, y, layerA, layerB, layerC);
    }
}

bool MapFill::keepsStairsInSight(const FillItem& item, int x, int y) const {
    // The upper half reaches into the cell above: an object at (5, 8) also covers (5, 7), so it is
    // refused when stairs stand there.
    return !item.hasUpperHalf() || !map->isStartOrEnd(x, y - 1);
}

bool MapFill::wouldPlace(const FillItem& item, int x, int y) const {
    // An obstacle on a stairs cell would wall the party in or keep it from
    // the way down.
    return item.isPassable() || (!map->isStartOrEnd(x, y) && keepsPassage(x, y));
}

bool MapFill::takesGroupAt(int group, int x, int y) const {
    const std::vector<FillItem>& items = groups.at(group);
    // Every item must fit because the choice is made at random only when placing. An empty group
    // passes this test, but chooseItem throws for it.
    return std::all_of(items.begin(), items.end(),
                       [this, x, y](const FillItem& item) { return wouldPlace(item, x, y); });
}

// Judges from the eight neighbours whether blocking this cell could separate the open cells around
// it. It errs towards refusal, since it does not look for detours outside the three by three
// block. Sides count as passages unless they are wall, so occupied ones do too, while corners must
// be real floor.
bool MapFill::keepsPassage(int x, int y) const {
    int terrain[3][3];
    int notOpen = 0;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            terrain[dx + 1][dy + 1] = map->getTile(x + dx, y + dy);
            notOpen += terrain[dx + 1][dy + 1] != Map::Floor ? 1 : 0;
        }
    }
    const auto open = [&terrain](int dx, int dy) { return terrain[dx + 1][dy + 1] == Map::Floor; };
    const auto notWall = [&terrain](int dx, int dy) {
        return terrain[dx + 1][dy + 1] != Map::Wall;
    };
    // With at most one cell closed, the ring around the centre still joins all its open cells.
    if (notOpen <= 1) {
        return true;
    }
    // Two neighbours around a corner stay connected only through the corner.
    for (const int dx : {-1, 1}) {
        for (const int dy : {-1, 1}) {
            if (notWall(dx, 0) && notWall(0, dy) && !open(dx, dy)) {
                return false;
            }
        }
    }
    // Refused even if the row above or below is open: with floor all around except a wall along
    // the bottom, three cells are closed and this test says no.
    if (notWall(-1, 0) && notWall(1, 0)) {
        return false;
    }
    if (!notWall(0, -1) || !notWall(0, 1)) {
        return true;
    }
    // Above and below are both passages here, so one full column beside the cell must join them.
    // In a corridor one cell wide both columns are wall and the answer is no; with a wall on one
    // side and floor on the other it is yes.
    const auto columnOpen = [&open](int dx) { return open(dx, -1) && open(dx, 0) && open(dx, 1); };
    return columnOpen(-1) || columnOpen(1);
}

// Cells that are neither floor nor wall keep what the layer holds. An occupied neighbour counts as
// not floor, so a floor filled after cells became occupied would get edges around them.
void MapFill::fillFloor(int layer) {
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const int tile = map->getTile(x, y);
            if (tile == Map::Floor) {
                const std::array<unsigned, 4> cases = quarterCases(x, y, true);
                map->setLayerTiles(x, y, floorBase + cases[0], floorBase + cases[1],
                                   floorBase + cases[2], floorBase + cases[3], layer);
            } else if (tile == Map::Wall) {
                map->setLayerTile(x, y, 0, layer);
            }
        }
    }
}

void MapFill::fillWallFaces(int lowerLayer, int upperLayer) {
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            if (!isTopEdge(x, y)) {
                continue;
            }
            // For a wall edge over columns 4 to 6, the left quarters of column 4 and the right
            // quarters of column 6 get the end tile 257, and all between get 256. The upper row
            // adds 2, giving 259 and 258. Rows above the map are ignored by setLayerTiles.
            const unsigned left = isTopEdge(x - 1, y) ? faceInner : faceEnd;
            const unsigned right = isTopEdge(x + 1, y) ? faceInner : faceEnd;
            map->setLayerTiles(x, y - 1, left, right, left, right, lowerLayer);
            map->setLayerTiles(x, y - 2, left + faceUpperOffset, right + faceUpperOffset,
                               left + faceUpperOffset, right + faceUpperOffset, upperLayer);
        }
    }
}

// Draws the top of each wall cell two rows higher, above the space the wall faces take. With a
// height of 30, k runs to 31 and the last two rows fill rows 28 and 29.
void MapFill::fillWallTops(int layer) {
    for (int x = 0; x < width; ++x) {
        // Rows below the map count as wall, so the lowest rows get their tops too.
        for (int k = 2; k <= height + 1; ++k) {
            if (map->getTile(x, k) != Map::Wall) {
                continue;
            }
            const std::array<unsigned, 4> cases = quarterCases(x, k, false);
            const bool deepRock = std::all_of(cases.begin(), cases.end(),
                                              [](unsigned quarter) { return quarter == 0; });
            // Rock with no floor around it needs no top over other wall, but it still gets one
            // where the cell two rows up is not wall.
            if (deepRock && map->getTile(x, k - 2) == Map::Wall) {
                continue;
            }
            map->setLayerTiles(x, k - 2, wallTopBase + cases[0], wallTopBase + cases[1],
                               wallTopBase + cases[2], wallTopBase + cases[3], layer);
        }
    }
}

const FillItem& MapFill::chooseItem(int group) const {
    const std::vector<FillItem>& items = groups.at(group);
    int total = 0;
    for (const FillItem& item : items) {
        total += item.getWeight();
    }
    // Also protects the draw below from a division by zero.
    if (total <= 0) {
        throw InvalidArgumentException("Fill group without weight: " + std::to_string(group));
    }
    int r = Random::next() % total;
    for (const FillItem& item : items) {
        r -= item.getWeight();
        if (r <= 0) {
            return item;
        }
    }
    return items.back();
}

// Returns the cases in the order setLayerTiles takes them: top left, top right, bottom left,
// bottom right. 0 is interior, 1 and 2 an edge where only the horizontal or only the vertical
// neighbour belongs to the region, 3 an outer corner, and 4 a quarter missing just its diagonal. A
// floor cell with wall only along its top gives 1, 1, 0, 0, so floor tiles 2, 2, 1, 1.
std::array<unsigned, 4> MapFill::quarterCases(int x, int y, bool floorRegion) const {
    const auto inRegion = [this, floorRegion](int cx, int cy) {
        return isOpenFloor(cx, cy) == floorRegion;
    };
    // The horizontal and vertical side of each quarter.
    static constexpr int sides[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    std::array<unsigned, 4> cases{};
    for (int k = 0; k < 4; ++k) {
        const int dx = sides[k][0];
        const int dy = sides[k][1];
        const bool horizontal = inRegion(x + dx, y);
        const bool vertical = inRegion(x, y + dy);
        if (horizontal && vertical) {
            cases[k] = inRegion(x + dx, y + dy) ? 0 : 4;
        } else if (horizontal) {
            cases[k] = 1;
        } else if (vertical) {
            cases[k] = 2;
        } else {
            cases[k] = 3;
        }
    }
    return cases;
}

bool MapFill::isOpenFloor(int x, int y) const {
    return map->getTile(x, y) == Map::Floor;
}

bool MapFill::isTopEdge(int x, int y) const {
    // In row 0 the cell above lies outside the map and reads as wall, so open floor there is an
    // edge too.
    return isOpenFloor(x, y) && !isOpenFloor(x, y - 1);
}
