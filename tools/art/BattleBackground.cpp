/*
 * Paints the battle cave from back to front on one canvas, so the order of calls in
 * battleBackground decides what covers what. The wall, the floor and the rocks all take their
 * meeting line from horizon, which keeps them joined when its curve changes. Dripstones, pebbles,
 * rocks and the ledge are first drawn on a clear canvas of their own, outlined there and then laid
 * over the picture, so that an outline follows one shape and not the scenery behind it.
 */
#include "Screens.h"

#include "Noise.h"
#include "Palette.h"
#include "PixelFont.h"
#include "Shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

// The cave the battles are fought in.
namespace art::screens {

namespace {

// Where the back wall of the battle cave meets its floor.
int horizon(int x) {
    // The two waves add at most 14 pixels either way, so the line stays between 162 and 190. At x
    // = 0 it is 176 + 8 = 184.
    return 176 + static_cast<int>(
                     std::lround(9.0 * std::sin(x * 0.013 + 1.0) + 5.0 * std::sin(x * 0.047)));
}

// Big rough stones on a jittered grid, each pixel belonging to the nearest.
class StoneWall {
public:
    // The extra columns and rows put stones beyond the right and lower edges, so the wall does not
    // run out of them there. A 640 by 200 wall with 46 by 26 cells gets 15 columns and 9 rows.
    // Cells must be at least 2 pixels each way, or the remainders below divide by zero.
    StoneWall(int width, int height, int cellWidth, int cellHeight, unsigned seed)
        : columns(width / cellWidth + 2), cellWidth(cellWidth), cellHeight(cellHeight) {
        for (int row = 0; row <= height / cellHeight + 1; ++row) {
            for (int column = 0; column < columns; ++column) {
                // Odd rows shift by half a cell, as in brickwork, so that joints do not line up
                // from row to row.
                const int offset = (row % 2) * cellWidth / 2;
                const int jx = static_cast<int>(noise::hash(column, row, seed) %
                                                static_cast<unsigned>(cellWidth / 2));
                const int jy = static_cast<int>(noise::hash(column, row, seed + 1) %
                                                static_cast<unsigned>(cellHeight / 2));
                // Stones are stored row by row, and stoneAt relies on that to compute an index.
                // The first stone of an even row lies left of the picture, at x from -23 to -1 for
                // cells 46 wide.
                seeds.push_back(
                    {column * cellWidth + offset + jx - cellWidth / 2, row * cellHeight + jy});
            }
        }
    }

    // Darkest under the unseen ceiling, lighter towards the lit floor; the
    // shade goes by stone, so no straight line runs across the wall.
    int shadeOf(int stone) const {
        const Seed& seed = seeds[static_cast<std::size_t>(stone)];
        int shade = seed.y < 45 ? 2 : (seed.y < 110 ? 3 : 4);
        // The draw depends on the stone's number alone, so a stone darkens as a whole.
        if (noise::chance(stone, 0, 203, 25)) {
            shade -= 1;
        }
        return shade;
    }

    // Returns the index of the nearest stone, looking only at the pixel's own row of cells and the
    // rows above and below. A y of -1, which backWall passes through isJoint, still divides to row
    // 0.
    int stoneAt(int x, int y) const {
        const int row = y / cellHeight;
        int best = 0;
        int bestDistance = 1 << 30;
        for (int r = std::max(0, row - 1); r <= row + 1; ++r) {
            for (int column = 0; column < columns; ++column) {
                const std::size_t i = static_cast<std::size_t>(r * columns + column);
                if (i >= seeds.size()) {
                    continue;
                }
                const int dx = x - seeds[i].x;
                const int dy = y - seeds[i].y;
                // Height counts threefold, which makes the stones wider than tall: 10 pixels aside
                // weigh 100, 10 pixels up or down 300.
                const int distance = dx * dx + 3 * dy * dy;
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = static_cast<int>(i);
                }
            }
        }
        return best;
    }

    // Only the right and lower neighbours are compared, so a joint is marked on one side of the
    // border and stays thin.
    bool isJoint(int x, int y) const {
        const int here = stoneAt(x, y);
        return here != stoneAt(x + 1, y) || here != stoneAt(x, y + 1);
    }

private:
    struct Seed {
        int x, y;
    };
    int columns;
    int cellWidth;
    int cellHeight;
    std::vector<Seed> seeds;
};

void backWall(Canvas& picture) {
    // The height of 200 covers the lowest point horizon can reach, 190.
    const StoneWall wall(WindowWidth, 200, 46, 26, 201);
    for (int x = 0; x < WindowWidth; ++x) {
        const int bottom = horizon(x);
        for (int y = 0; y < bottom; ++y) {
            int shade = wall.shadeOf(wall.stoneAt(x, y));
            // Joints are dark, pixels just below or right of one are lit, and pixels just above
            // one are shaded, which makes the stones bulge under light from the upper left. A
            // stone of shade 4 gets 2, 5 and 3 there.
            if (wall.isJoint(x, y)) {
                shade = std::max(1, shade - 2);
            } else if (wall.isJoint(x, y - 1) || wall.isJoint(x - 1, y)) {
                shade += 1;
            } else if (wall.isJoint(x, y + 1)) {
                shade -= 1;
            }
            if (noise::chance(x, y, 202, 7)) {
                shade -= 1;
            }
            // The steps above can bring the shade down to -1, so the clamp also keeps the index
            // valid.
            picture.set(x, y,
                        palette::stoneRamp[static_cast<std::size_t>(std::clamp(shade, 1, 6))]);
        }
    }
}

// A cone of dripstone hanging from the ceiling or rising from the floor.
void dripstone(Canvas& picture, double cx, int from, int to, double halfWidth) {
    Canvas cone(WindowWidth, WindowHeight);
    // The base is at from and the tip at to, so their order decides whether the cone hangs or
    // rises. They must differ, since the taper divides by their distance.
    const int step = from < to ? 1 : -1;
    for (int y = from; y != to + step; y += step) {
        const double t = static_cast<double>(std::abs(y - from)) / std::abs(to - from);
        // The width shrinks from base to tip, and the added 0.6 keeps the tip from vanishing.
        // Halfway along, a halfWidth of 10 leaves about 6.2.
        const double half = halfWidth * (1.0 - std::pow(t, 1.2)) + 0.6;
        for (int x = static_cast<int>(std::floor(cx - half)); x <= static_cast<int>(cx + half);
             ++x) {
            const double across = (x + 0.5 - cx) / half;
            if (std::abs(across) > 1.0) {
                continue;
            }
            // Light comes from the left, in four bands. The darkest is 2, so the one step taken
            // off below still leaves a valid index.
            int shade = across < -0.45 ? 5 : (across < 0.1 ? 4 : (across < 0.6 ? 3 : 2));
            if (std::abs(y - from) % 9 == 8 || noise::chance(x, y, 211, 8)) {
                shade -= 1;
            }
            cone.set(x, y, palette::stoneRamp[static_cast<std::size_t>(shade)]);
        }
    }
    cone.outline(palette::Ink);
    picture.draw(cone, 0, 0);
}

void floor(Canvas& picture) {
    for (int x = 0; x < WindowWidth; ++x) {
        for (int y = horizon(x); y < WindowHeight; ++y) {
            // A pool of light in the middle of the cave, in hard-edged rings
            // with ragged borders.
            const double dx = (x - 320.0) / 300.0;
            const double dy = (y - 300.0) / 125.0;
            // This is a squared distance in an ellipse around (320, 300), roughened by noise.
            // Before the noise it is 0 at the centre, giving shade 4, and 1 at (620, 300), giving
            // shade 2.
            const double d = dx * dx + dy * dy + (noise::tileable(x, y, 16, 640, 220) - 0.5) * 0.3;
            int shade = d < 0.3 ? 4 : (d < 0.75 ? 3 : 2);
            if (y < horizon(x) + 6) {
                shade -= 1; // the wall's foot in shadow
            }
            // Streaks along the floor, longer towards the viewer.
            const int streak = 2 + (y - 170) / 40;
            if (noise::chance(x / streak, y, 221, 9)) {
                shade -= 1;
            } else if (noise::chance(x / streak, y, 222, 4)) {
                shade += 1;
            }
            picture.set(x, y,
                        palette::earthRamp[static_cast<std::size_t>(std::clamp(shade, 1, 5))]);
        }
    }
}

// Pebbles and cracks, larger towards the viewer.
void floorDetail(Canvas& picture) {
    const shapes::Ramp pebbleRamp{palette::Earth1, palette::Earth2, palette::Earth3,
                                  palette::Earth4};
    for (int i = 0; i < 70; ++i) {
        const int x = static_cast<int>(noise::hash(i, 0, 225) % 640u);
        // Heights from 200 to 419 keep the centres below the wall's lowest point; the size grows
        // with them from 1.5 to about 4.6.
        const int y = 200 + static_cast<int>(noise::hash(i, 1, 225) % 220u);
        const double size = 1.5 + (y - 200) / 70.0;
        Canvas pebble(WindowWidth, WindowHeight);
        shapes::litRock(pebble, x, y, size * 1.3, size, 226 + static_cast<unsigned>(i), pebbleRamp);
        pebble.outline(palette::Earth0);
        picture.draw(pebble, 0, 0);
    }
    // Each crack is a start x, a start y, a length and the direction, down or up, in which it
    // drifts while running right.
    const int cracks[][4] = {
        {180, 240, 40, 1}, {420, 268, 55, -1}, {260, 360, 70, 1}, {520, 380, 48, -1}};
    for (const auto& crack : cracks) {
        int x = crack[0];
        int y = crack[1];
        for (int k = 0; k < crack[2]; ++k) {
            picture.set(x, y, palette::Earth0);
            x += 1;
            if (noise::chance(k, crack[0], 227, 30)) {
                y += crack[3];
            }
        }
    }
}

void lightShaft(Canvas& picture) {
    for (int y = 0; y < 330; ++y) {
        // The shaft widens from 130 pixels at the top to nearly 250 at its end, with a fainter
        // border about 30 pixels wide on both sides.
        const double spread = y / 330.0;
        const int left = static_cast<int>(255 - 60 * spread);
        const int right = static_cast<int>(385 + 60 * spread);
        for (int x = left; x < right; ++x) {
            const bool core = x > left + 30 && x < right - 30;
            picture.blend(x, y, sf::Color(255, 242, 168, core ? 16 : 9));
        }
    }
}

void rocksAlongTheWall(Canvas& picture) {
    struct Rock {
        double x, rx, ry;
    };
    const Rock rocks[] = {{18, 22, 14},  {150, 14, 9}, {205, 20, 11}, {258, 9, 6}, {352, 16, 9},
                          {430, 24, 12}, {468, 10, 6}, {622, 26, 15}, {575, 12, 7}};
    // Each rock takes the next seed, so inserting one in the middle of the list reshapes those
    // after it.
    unsigned seed = 230;
    for (const Rock& rock : rocks) {
        Canvas layer(WindowWidth, WindowHeight);
        // The rock's centre lies 0.6 of its half height above this line, so its foot reaches below
        // it: 5.6 pixels for a half height of 14.
        const int base = horizon(static_cast<int>(rock.x)) + 4;
        shapes::litRock(layer, rock.x, base - rock.ry * 0.6, rock.rx, rock.ry, seed++,
                        shapes::rockRamp());
        layer.outline(palette::Ink);
        picture.draw(layer, 0, 0);
    }
}

void crystalsInTheWall(Canvas& picture) {
    const int spots[][2] = {{188, 118}, {478, 96}, {96, 140}};
    for (const auto& spot : spots) {
        // Three crystals stand on the spot, the middle one 9 high and the outer ones 6. They are 3
        // wide and 4 apart, which leaves a gap of one pixel.
        for (int i = -1; i <= 1; ++i) {
            const int x = spot[0] + i * 4;
            const int height = 9 - std::abs(i) * 3;
            picture.fillRect(x - 1, spot[1] - height, 3, height, palette::Blue1);
            picture.fillRect(x - 1, spot[1] - height, 1, height, palette::Blue2);
            picture.set(x, spot[1] - height - 1, palette::Blue3);
        }
        picture.set(spot[0] + 7, spot[1] - 12, palette::Blue3);
    }
}

// A dark ledge along the bottom, under the party's bars.
void foreground(Canvas& picture) {
    Canvas ledge(WindowWidth, WindowHeight);
    for (int x = 0; x < WindowWidth; ++x) {
        // The waves move the edge by at most 7 pixels, so it stays between 419 and 433.
        const int top = 426 + static_cast<int>(std::lround(4.0 * std::sin(x * 0.05) +
                                                           3.0 * std::sin(x * 0.011 + 2.0)));
        for (int y = top; y < WindowHeight; ++y) {
            const bool rim = y < top + 2;
            ledge.set(x, y,
                      rim ? palette::Stone2
                          : (noise::chance(x, y, 241, 10) ? palette::Stone1 : palette::Stone0));
        }
    }
    ledge.outline(palette::Ink);
    picture.draw(ledge, 0, 0);
}

} // namespace

Canvas battleBackground() {
    Canvas picture(WindowWidth, WindowHeight, palette::Black);
    backWall(picture);
    crystalsInTheWall(picture);
    floor(picture);
    floorDetail(picture);
    rocksAlongTheWall(picture);
    // Each entry is the centre x, the y of the tip and the half width at the ceiling.
    const int stalactites[][3] = {{40, 70, 10},  {88, 40, 7},   {150, 95, 13}, {232, 55, 9},
                                  {300, 34, 6},  {356, 80, 11}, {420, 46, 8},  {515, 88, 12},
                                  {588, 60, 10}, {628, 100, 14}};
    for (const auto& s : stalactites) {
        dripstone(picture, s[0], 0, s[1], s[2]);
    }
    // The light follows the ceiling's dripstones so that it also tints those it crosses, such as
    // the one at x = 300.
    lightShaft(picture);
    // Here the base lies below the tip, so these rise from the floor; on each side the shorter one
    // comes second and stands in front.
    dripstone(picture, 14, 430, 250, 16);
    dripstone(picture, 34, 430, 330, 9);
    dripstone(picture, 622, 430, 230, 17);
    dripstone(picture, 602, 430, 350, 8);
    foreground(picture);
    return picture;
}

} // namespace art::screens
