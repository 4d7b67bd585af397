/*
 * Provides the drawing helpers that pictures share: a letter table for pictures written as text,
 * shaded rocks, polygons, thick lines and shadows. They paint straight onto the canvas they are
 * given, apart from onShadow and skull, which return a new one. Shading comes from one fixed light
 * direction and grain from position noise, so equal arguments give equal pixels.
 */
#include "Shapes.h"

#include "Noise.h"
#include "Palette.h"

#include <algorithm>
#include <cmath>

namespace art::shapes {

namespace {

// Light from above, a little from the left and from the viewer.
constexpr double LightX = -0.36;
constexpr double LightY = -0.72;
constexpr double LightZ = 0.59;

// The sign tells on which side of the line from o to a the point b lies; 0 means on the line.
double cross(sf::Vector2f o, sf::Vector2f a, sf::Vector2f b) {
    return static_cast<double>(a.x - o.x) * (b.y - o.y) -
           static_cast<double>(a.y - o.y) * (b.x - o.x);
}

} // namespace

const Legend& legend() {
    // Case matters in the keys: 'K' is Ink but 'k' is skin, 'Y' is yellow but 'y' is red.
    static const Legend table = {
        {'K', palette::Ink},     {'0', palette::Stone0},  {'1', palette::Stone1},
        {'2', palette::Stone2},  {'3', palette::Stone3},  {'4', palette::Stone4},
        {'5', palette::Stone5},  {'6', palette::Stone6},  {'a', palette::Earth0},
        {'b', palette::Earth1},  {'c', palette::Earth2},  {'d', palette::Earth3},
        {'e', palette::Earth4},  {'p', palette::Parch0},  {'q', palette::Parch1},
        {'r', palette::Parch2},  {'s', palette::Parch3},  {'t', palette::Parch4},
        {'k', palette::Skin0},   {'l', palette::Skin1},   {'x', palette::Red0},
        {'y', palette::Red1},    {'z', palette::Red2},    {'o', palette::Orange},
        {'Y', palette::Yellow},  {'W', palette::Glow},    {'B', palette::Blue0},
        {'C', palette::Blue1},   {'D', palette::Blue2},   {'E', palette::Blue3},
        {'F', palette::Green0},  {'G', palette::Green1},  {'H', palette::Green2},
        {'P', palette::Purple0}, {'Q', palette::Purple1}, {'U', palette::Purple2},
        {'#', palette::Black},
    };
    return table;
}

const Ramp& rockRamp() {
    static const Ramp ramp{palette::Stone1, palette::Stone2, palette::Stone3, palette::Stone4,
                           palette::Stone5};
    return ramp;
}

// Shades an ellipse with an uneven rim as if it were a rounded stone. The seed sets the shape of
// the rim and the grain; ramp must hold at least one colour, ordered from dark to light.
void litRock(Canvas& canvas, double cx, double cy, double rx, double ry, unsigned seed,
             const Ramp& ramp) {
    const double p1 = noise::unit(0, 0, seed) * 6.283;
    const double p2 = noise::unit(1, 0, seed) * 6.283;
    const int levels = static_cast<int>(ramp.size());
    for (int y = static_cast<int>(std::floor(cy - ry * 1.2)); y <= static_cast<int>(cy + ry * 1.2);
         ++y) {
        for (int x = static_cast<int>(std::floor(cx - rx * 1.2));
             x <= static_cast<int>(cx + rx * 1.2); ++x) {
            const double dx = (x + 0.5 - cx) / rx;
            const double dy = (y + 0.5 - cy) / ry;
            const double r = std::sqrt(dx * dx + dy * dy);
            const double angle = std::atan2(dy, dx);
            // The two waves move the rim between 0.85 and 1.15 of the radius, which the loops'
            // factor of 1.2 covers.
            const double limit =
                1.0 + 0.09 * std::sin(3.0 * angle + p1) + 0.06 * std::sin(5.0 * angle + p2);
            if (r > limit) {
                continue;
            }
            // Dividing by the limit puts the uneven rim at distance 1, so the surface turns fully
            // sideways there; max keeps rounding from giving a negative root.
            const double nx = dx / limit;
            const double ny = dy / limit;
            const double nz = std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny));
            double light = nx * LightX + ny * LightY + nz * LightZ;
            light += (noise::unit(x, y, seed) - 0.5) * 0.22;
            // Spreads light from -0.35 to 1 over the ramp. With five colours, 0.6 gives 0.95 /
            // 1.35 * 5 = 3.5, so index 3; light of 1 gives 5, which the clamp brings back to 4.
            const int index = static_cast<int>(std::floor((light + 0.35) / 1.35 * levels));
            canvas.set(x, y, ramp[static_cast<std::size_t>(std::clamp(index, 0, levels - 1))]);
        }
    }
}

// Fills a convex polygon whose corners run in either direction; there must be at least one corner.
void fillPolygon(Canvas& canvas, const std::vector<sf::Vector2f>& corners, sf::Color colour) {
    float left = corners.front().x, right = left, top = corners.front().y, bottom = top;
    for (const sf::Vector2f& c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        top = std::min(top, c.y);
        bottom = std::max(bottom, c.y);
    }
    for (int y = static_cast<int>(std::floor(top)); y <= static_cast<int>(bottom); ++y) {
        for (int x = static_cast<int>(std::floor(left)); x <= static_cast<int>(right); ++x) {
            const sf::Vector2f p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            bool positive = false;
            bool negative = false;
            for (std::size_t i = 0; i < corners.size(); ++i) {
                const double side = cross(corners[i], corners[(i + 1) % corners.size()], p);
                positive = positive || side > 0.0;
                negative = negative || side < 0.0;
            }
            // A pixel centre is outside once it lies left of one edge and right of another.
            // Centres exactly on an edge count as inside.
            if (!(positive && negative)) {
                canvas.set(x, y, colour);
            }
        }
    }
}

void thickLine(Canvas& canvas, double x0, double y0, double x1, double y1, double radius,
               sf::Color colour) {
    const double length = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    // Two discs per pixel of the longer axis leave no gaps: a length of 3 gives 6 steps. The
    // minimum of 1 avoids dividing by zero when both ends meet.
    const int steps = std::max(1, static_cast<int>(std::ceil(length * 2.0)));
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        canvas.fillEllipse(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, radius, radius, colour);
    }
}

void dropShadow(Canvas& canvas, double cx, double cy, double rx, double ry) {
    canvas.blendEllipse(cx, cy, rx, ry, palette::Shadow);
}

Canvas onShadow(Canvas shadow, Canvas object) {
    // The outline is added while the object is still on its own canvas, so the shadow has no part
    // in it.
    object.outline(palette::Ink);
    shadow.draw(object, 0, 0);
    return shadow;
}

Canvas skull() {
    return fromRows({"..KKKKK..", //
                     ".KtttttK.", //
                     "KttttttsK", //
                     "Kt##t##sK", //
                     "Kt##t##sK", //
                     "KtttKttsK", //
                     ".KssssqK.", //
                     ".KtKtKqK.", //
                     "..KKKKK.."},
                    legend());
}

} // namespace art::shapes
