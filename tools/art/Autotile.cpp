#include "Autotile.h"

#include "Noise.h"

#include <algorithm>
#include <cmath>

namespace art::autotile {

namespace {

int band(const Shape& shape, Side side) {
    switch (side) {
    case Side::Top:
        return shape.bandTop;
    case Side::Bottom:
        return shape.bandBottom;
    default:
        return shape.bandSide;
    }
}

EdgePixel outside() {
    return EdgePixel{false, -1, Side::None};
}

EdgePixel straightEdge(int depth, Side side) {
    if (depth < 0) {
        return outside();
    }
    return EdgePixel{true, depth, side};
}

// Both outer sides are boundary; the corner itself is rounded off.
EdgePixel outerCorner(int dh, int dv, Side hSide, Side vSide, const Shape& shape) {
    if (dh < 0 || dv < 0) {
        return outside();
    }
    const int bh = band(shape, hSide);
    const int bv = band(shape, vSide);
    // Compare dh / bh with dv / bv without dividing.
    const Side nearer = dh * bv <= dv * bh ? hSide : vSide;
    const int r = shape.cornerRadius;
    if (dh < r && dv < r) {
        const double ex = r - (dh + 0.5);
        const double ey = r - (dv + 0.5);
        const double distance = r - std::sqrt(ex * ex + ey * ey);
        if (distance < 0.0) {
            return outside();
        }
        return EdgePixel{true, static_cast<int>(distance), nearer};
    }
    return EdgePixel{true, nearer == hSide ? dh : dv, nearer};
}

// The region goes on past both outer sides but not across the outer corner:
// the band curves around that corner point.
EdgePixel innerCorner(int h, int v, Side hSide, Side vSide, const Shape& shape) {
    const double bh = band(shape, hSide);
    const double bv = band(shape, vSide);
    const double th = (h + 0.5) / bh;
    const double tv = (v + 0.5) / bv;
    const double t = std::sqrt(th * th + tv * tv);
    // Close to the horizontal neighbour the pixel continues that neighbour's
    // top or bottom edge, close to the vertical one its side edge.
    const Side side = th < tv ? vSide : hSide;
    const double depth = t * band(shape, side) - 0.5;
    return EdgePixel{true, std::max(0, static_cast<int>(depth)), side};
}

} // namespace

EdgePixel classify(int c, int u, int v, const Shape& shape) {
    const int qx = u / 16;
    const int qy = v / 16;
    const Side hSide = qx == 0 ? Side::Left : Side::Right;
    const Side vSide = qy == 0 ? Side::Top : Side::Bottom;
    const int h = qx == 0 ? u % 16 : 15 - u % 16;
    const int w = qy == 0 ? v % 16 : 15 - v % 16;
    const int dh = h - shape.inset(hSide, v);
    const int dv = w - shape.inset(vSide, u);
    switch (c) {
    case 1:
        return straightEdge(dv, vSide);
    case 2:
        return straightEdge(dh, hSide);
    case 3:
        return outerCorner(dh, dv, hSide, vSide, shape);
    case 4:
        return innerCorner(h, w, hSide, vSide, shape);
    default:
        return EdgePixel{};
    }
}

std::function<int(Side, int)> bumpyInset(unsigned seed, int depth, bool straightTop,
                                         bool straightBottom) {
    return [=](Side side, int along) {
        if ((side == Side::Top && straightTop) || (side == Side::Bottom && straightBottom)) {
            return 0;
        }
        const int position = along % 16;
        // Quarter borders stay at depth 0 so that neighbouring cases meet.
        if (position < 3 || position > 12) {
            return 0;
        }
        const int segment = along / 16 + 2 * static_cast<int>(side);
        const int start = 3 + static_cast<int>(noise::hash(segment, 1, seed) % 4u);
        const int length = 3 + static_cast<int>(noise::hash(segment, 2, seed) % 5u);
        if (position < start || position >= std::min(13, start + length)) {
            return 0;
        }
        const bool deep = position > start && position < start + length - 1;
        return deep ? depth : std::min(1, depth);
    };
}

} // namespace art::autotile
