#pragma once

#include <functional>

// The geometry shared by the quarter autotiles. A 32-pixel tile is four
// 16-pixel quarters; the game cuts each quarter from the same position of one
// of five tiles, chosen by a case seen from the quarter's own outer corner:
// 0 inside the region, 1 an edge along the quarter's top or bottom side, 2 an
// edge along its left or right side, 3 an outer corner, 4 an inner corner.
// Every tile is drawn from the distance of each pixel to the region's
// boundary, measured the same way in all five, so any mix of quarters joins.
namespace art::autotile {

enum class Side { None, Top, Bottom, Left, Right };

constexpr int Cases = 5;

struct EdgePixel {
    bool inside = true;
    // Whole pixels between this pixel and the boundary; 0 on the outermost row.
    int depth = 99;
    // The boundary this pixel belongs to; None deep inside.
    Side side = Side::None;
};

struct Shape {
    // Depth at which the edge band ends on each side; corners blend between them.
    int bandTop = 4;
    int bandBottom = 4;
    int bandSide = 4;
    int cornerRadius = 4;
    // How far the boundary on `side` is pushed inwards at position `along`
    // (0 to 31 along the tile). Must be 0 next to quarter borders.
    std::function<int(Side side, int along)> inset = [](Side, int) { return 0; };
};

// The pixel (u, v) of the tile of case `c`, u and v from 0 to 31.
EdgePixel classify(int c, int u, int v, const Shape& shape);

// An inset made of small bumps that keep clear of the quarter borders; each
// side gets its own bumps from the seed, at most `depth` pixels deep.
std::function<int(Side, int)> bumpyInset(unsigned seed, int depth, bool straightTop,
                                         bool straightBottom);

} // namespace art::autotile
