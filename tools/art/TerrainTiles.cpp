#include "TerrainTiles.h"

#include "Autotile.h"
#include "Noise.h"
#include "Palette.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace art::terrain {

namespace {

using autotile::EdgePixel;
using autotile::Side;

constexpr int Size = 32;

int wrap(int value) {
    return ((value % Size) + Size) % Size;
}

template <std::size_t N> sf::Color rampColour(const std::array<sf::Color, N>& ramp, int index) {
    return ramp[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(N) - 1))];
}

// ---- Floor -------------------------------------------------------------------

// Shades of the earth ramp (palette::earthRamp) for one tile of open floor,
// repeating every 32 pixels in both directions.
class FloorTexture {
public:
    FloorTexture() {
        for (int v = 0; v < Size; ++v) {
            for (int u = 0; u < Size; ++u) {
                const double n = 0.5 * noise::tileable(u, v, 16, Size, 11) +
                                 0.5 * noise::tileable(u, v, 8, Size, 12);
                int shade = n < 0.32 ? 2 : (n > 0.74 ? 4 : 3);
                // Grit: single grains a shade off.
                if (noise::chance(u, v, 13, 3)) {
                    shade += 1;
                } else if (noise::chance(u, v, 14, 3)) {
                    shade -= 1;
                }
                at(u, v) = std::clamp(shade, 2, 4);
            }
        }
        addPebbles();
    }

    int get(int u, int v) const {
        return shades[static_cast<std::size_t>(wrap(v) * Size + wrap(u))];
    }

private:
    int& at(int u, int v) { return shades[static_cast<std::size_t>(wrap(v) * Size + wrap(u))]; }

    // Small stones lit from above: a light top, a shadow below.
    void addPebbles() {
        struct Pebble {
            int u, v, size;
        };
        const Pebble pebbles[] = {{7, 3, 2},   {25, 6, 1},  {15, 12, 1}, {3, 18, 1},
                                  {28, 15, 2}, {11, 24, 2}, {21, 27, 1}, {19, 19, 1}};
        for (const Pebble& p : pebbles) {
            for (int i = 0; i < p.size; ++i) {
                at(p.u + i, p.v) = 5;
                at(p.u + i, p.v + 1) = p.size == 1 ? 1 : 4;
            }
            if (p.size > 1) {
                at(p.u, p.v + 2) = 1;
                at(p.u + 1, p.v + 2) = 1;
            }
        }
    }

    std::array<int, Size * Size> shades{};
};

// How many shades darker the floor gets towards its edge, by side and depth.
int floorDarkening(const EdgePixel& e) {
    static const std::array<int, 5> top{3, 2, 2, 1, 1};
    static const std::array<int, 3> other{2, 1, 1};
    if (e.side == Side::Top) {
        return e.depth < 5 ? top[static_cast<std::size_t>(e.depth)] : 0;
    }
    if (e.side == Side::None) {
        return 0;
    }
    return e.depth < 3 ? other[static_cast<std::size_t>(e.depth)] : 0;
}

autotile::Shape floorShape() {
    autotile::Shape shape;
    shape.bandTop = 5;
    shape.bandBottom = 3;
    shape.bandSide = 3;
    shape.cornerRadius = 5;
    // The top edge runs along the foot of a wall face and stays straight.
    shape.inset = autotile::bumpyInset(21, 2, true, false);
    return shape;
}

// ---- Rock tops ------------------------------------------------------------------

// Stone ramp (palette::stoneRamp) index of the rim at each depth; the rim
// fades into the black of deep rock.
int rockRim(const EdgePixel& e) {
    static const std::array<int, 6> top{7, 6, 5, 4, 3, 2};
    static const std::array<int, 5> bottom{6, 5, 4, 3, 2};
    static const std::array<int, 5> side{6, 5, 4, 3, 2};
    const auto pick = [&](const auto& ramp) {
        return e.depth < static_cast<int>(ramp.size()) ? ramp[static_cast<std::size_t>(e.depth)]
                                                       : 0;
    };
    switch (e.side) {
    case Side::Top:
        return pick(top);
    case Side::Bottom:
        return pick(bottom);
    case Side::Left:
    case Side::Right:
        return pick(side);
    default:
        return 0;
    }
}

autotile::Shape rockShape() {
    autotile::Shape shape;
    shape.bandTop = 6;
    shape.bandBottom = 5;
    shape.bandSide = 5;
    shape.cornerRadius = 6;
    // The bottom edge sits on top of a wall face and stays straight.
    shape.inset = autotile::bumpyInset(33, 2, false, true);
    return shape;
}

// Deep rock is translucent black: over the untiled black it is black, and over
// floor it reads as the shade of the overhang, under which the figures can
// still be made out.
const sf::Color DeepRock{0, 0, 0, 200};

sf::Color rockPixel(int u, int v, const EdgePixel& e) {
    if (!e.inside) {
        return palette::Clear;
    }
    const int rim = rockRim(e);
    if (rim == 0) {
        if (noise::chance(u, v, 41, 5)) {
            sf::Color speck = noise::chance(u, v, 42, 30) ? palette::Stone0 : palette::Ink;
            speck.a = DeepRock.a;
            return speck;
        }
        return DeepRock;
    }
    int shade = rim;
    if (noise::chance(u, v, 43, 18)) {
        shade -= 1;
    } else if (noise::chance(u, v, 44, 6)) {
        shade += 1;
    }
    sf::Color colour = rampColour(palette::stoneRamp, std::max(shade, 2));
    if (rim <= 3) {
        // The rim fades into the dark.
        colour.a = rim == 3 ? 224 : 200;
    }
    return colour;
}

// ---- Wall faces -----------------------------------------------------------------

// The two wall face rows as one 32 by 64 picture of rough stones: rows 0 to 31
// are the upper tile, rows 32 to 63 the lower one. The game draws the upper
// row translucent over black, so its stones are kept a shade lighter, and a
// joint runs along the seam between the two so the change never cuts a stone.
class FaceTexture {
public:
    FaceTexture() {
        struct Course {
            int y;
            std::array<int, 3> x;
        };
        const Course courses[] = {{6, {5, 21, -99}},  {19, {12, 28, -99}}, {28, {3, 19, -99}},
                                  {38, {9, 24, -99}}, {49, {1, 15, 26}},   {57, {8, 21, -99}}};
        int n = 0;
        for (const Course& course : courses) {
            for (const int x : course.x) {
                if (x < 0) {
                    continue;
                }
                const int jx = static_cast<int>(noise::hash(n, 0, 71) % 5u) - 2;
                const int jy = static_cast<int>(noise::hash(n, 1, 71) % 3u) - 1;
                seeds.push_back({x + jx, course.y + jy});
                ++n;
            }
        }
        for (int v = 0; v < Height; ++v) {
            for (int u = 0; u < Size; ++u) {
                stone[static_cast<std::size_t>(v * Size + u)] = nearestSeed(u, v);
            }
        }
    }

    int shade(int u, int v) const {
        if (v >= 60) {
            // Rubble and shadow at the foot of the wall.
            return noise::chance(u, v, 51, 25) ? 4 : (v >= 62 ? 2 : 3);
        }
        if (isJoint(u, v)) {
            return 3;
        }
        const int seedY = seeds[static_cast<std::size_t>(stoneAt(u, v))].y;
        int value = seedY < 32 ? 6 : (seedY < 44 ? 5 : 4);
        if (isJoint(u, v - 1) || isJoint(u - 1, v)) {
            value += 1; // the lit upper and left rims of a stone
        } else if (isJoint(u, v + 1) || isJoint(u + 1, v)) {
            value -= 1;
        }
        if (noise::chance(u, v, 52, 8)) {
            value -= 1;
        }
        return value;
    }

private:
    static constexpr int Height = 64;

    struct Seed {
        int x, y;
    };

    int nearestSeed(int u, int v) const {
        int best = 0;
        int bestDistance = 1 << 30;
        for (std::size_t i = 0; i < seeds.size(); ++i) {
            // Stones never straddle the seam between the two tiles.
            if ((seeds[i].y < 32) != (v < 32)) {
                continue;
            }
            int dx = std::abs(wrap(u - seeds[i].x));
            dx = std::min(dx, Size - dx);
            const int dy = v - seeds[i].y;
            // Stones are wider than they are tall.
            const int distance = 9 * dx * dx + 16 * dy * dy;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = static_cast<int>(i);
            }
        }
        return best;
    }

    int stoneAt(int u, int v) const { return stone[static_cast<std::size_t>(v * Size + wrap(u))]; }

    bool isJoint(int u, int v) const {
        if (v <= 0 || v == 31 || v >= 60) {
            return true;
        }
        const int here = stoneAt(u, v);
        return here != stoneAt(u + 1, v) || here != stoneAt(u, v + 1);
    }

    std::vector<Seed> seeds;
    std::array<int, Size * Height> stone{};
};

// How far in the end of a face is ragged, by row of the 64-row face.
int endInset(int v, unsigned seed) {
    if (v < 2 || v > 61) {
        return 1;
    }
    return noise::chance(v / 3, 0, seed, 35) ? 1 : 0;
}

sf::Color facePixel(int u, int v, bool leftEnd, bool rightEnd) {
    static const FaceTexture texture;
    const int fromLeft = u - endInset(v, 61);
    const int fromRight = 31 - u - endInset(v, 62);
    if ((leftEnd && fromLeft < 0) || (rightEnd && fromRight < 0)) {
        return palette::Clear;
    }
    if ((leftEnd && fromLeft == 0) || (rightEnd && fromRight == 0)) {
        return palette::Ink;
    }
    int shade = texture.shade(u, v);
    if ((leftEnd && fromLeft == 1) || (rightEnd && fromRight == 1)) {
        shade = std::min(shade, 3);
    }
    return rampColour(palette::stoneRamp, shade);
}

} // namespace

Canvas floorTile(int c) {
    static const FloorTexture texture;
    const autotile::Shape shape = floorShape();
    Canvas tile(Size, Size);
    for (int v = 0; v < Size; ++v) {
        for (int u = 0; u < Size; ++u) {
            const EdgePixel e = autotile::classify(c, u, v, shape);
            if (!e.inside) {
                continue;
            }
            int shade = texture.get(u, v) - floorDarkening(e);
            if (e.side != Side::None && e.depth == 2 && noise::chance(u, v, 23, 15)) {
                shade = 4; // loose stones along the edge
            }
            tile.set(u, v, rampColour(palette::earthRamp, shade));
        }
    }
    return tile;
}

Canvas rockTopTile(int c) {
    const autotile::Shape shape = rockShape();
    Canvas tile(Size, Size);
    for (int v = 0; v < Size; ++v) {
        for (int u = 0; u < Size; ++u) {
            tile.set(u, v, rockPixel(u, v, autotile::classify(c, u, v, shape)));
        }
    }
    return tile;
}

Canvas wallFaceTile(int index) {
    const bool upper = index >= 258;
    const bool end = index % 2 == 1;
    Canvas tile(Size, Size);
    for (int v = 0; v < Size; ++v) {
        for (int u = 0; u < Size; ++u) {
            const bool leftEnd = end && u < 16;
            const bool rightEnd = end && u >= 16;
            tile.set(u, v, facePixel(u, upper ? v : v + Size, leftEnd, rightEnd));
        }
    }
    return tile;
}

} // namespace art::terrain
