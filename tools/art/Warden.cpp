#include "Figures.h"

#include "Frames.h"
#include "Palette.h"
#include "SheetLayouts.h"
#include "Shapes.h"

#include <vector>

// The stone warden, the deepest level's guardian: grey rock cracked by an
// amber glow.
namespace art::figures {

namespace {

using shapes::fillPolygon;
using shapes::litRock;

sf::Vector2f at(double x, double y) {
    return sf::Vector2f(static_cast<float>(x), static_cast<float>(y));
}

// ---- The warden: a golem of stacked rock, a molten core showing through -----------

const shapes::Ramp& wardenRamp() {
    static const shapes::Ramp ramp{palette::Stone1, palette::Stone2, palette::Stone3,
                                   palette::Stone4, palette::Stone5};
    return ramp;
}

// Glowing cracks: a line of orange with a yellow heart.
void crack(Canvas& c, std::initializer_list<sf::Vector2f> points) {
    const sf::Vector2f* previous = nullptr;
    for (const sf::Vector2f& point : points) {
        if (previous) {
            c.line(static_cast<int>(previous->x), static_cast<int>(previous->y),
                   static_cast<int>(point.x), static_cast<int>(point.y), palette::Orange);
        }
        previous = &point;
    }
    c.set(static_cast<int>(points.begin()->x), static_cast<int>(points.begin()->y),
          palette::Yellow);
}

void moltenCore(Canvas& c, double cx, double cy, double size) {
    fillPolygon(
        c, {at(cx, cy - size), at(cx + size * 0.7, cy), at(cx, cy + size), at(cx - size * 0.7, cy)},
        palette::Orange);
    fillPolygon(c,
                {at(cx, cy - size * 0.6), at(cx + size * 0.4, cy), at(cx, cy + size * 0.6),
                 at(cx - size * 0.4, cy)},
                palette::Yellow);
    c.fillRect(static_cast<int>(cx) - 1, static_cast<int>(cy) - 1, 2, 2, palette::Glow);
}

Canvas wardenBody() {
    const int size = GuardianFigureSize;
    Canvas c(size, size);
    // The far side first: arm and leg behind the body.
    litRock(c, 66, 44, 7, 10, 411, wardenRamp());
    litRock(c, 68, 59, 8, 7, 412, wardenRamp());
    litRock(c, 51, 66, 8, 10, 413, wardenRamp());
    litRock(c, 33, 67, 8, 9, 414, wardenRamp());
    litRock(c, 43, 41, 22, 20, 415, wardenRamp());
    litRock(c, 60, 27, 11, 9, 416, wardenRamp());
    crack(c, {at(40, 30), at(44, 36), at(42, 44), at(47, 52)});
    crack(c, {at(55, 38), at(52, 45)});
    moltenCore(c, 40, 42, 6);
    // The head sits low and forward between the shoulders.
    litRock(c, 27, 21, 9, 8, 417, wardenRamp());
    c.fillRect(21, 19, 3, 2, palette::Yellow);
    c.set(21, 19, palette::Glow);
    c.fillRect(26, 19, 2, 2, palette::Orange);
    // The near shoulder and the arm reaching forward to a heavy fist.
    litRock(c, 24, 32, 10, 9, 418, wardenRamp());
    litRock(c, 17, 45, 7, 9, 419, wardenRamp());
    litRock(c, 12, 59, 9, 8, 420, wardenRamp());
    crack(c, {at(10, 57), at(14, 61)});
    c.outline(palette::Ink);
    return c;
}

Canvas wardenFront() {
    Canvas c(GuardianMapWidth, GuardianMapHeight);
    litRock(c, 17, 50, 6, 7, 431, wardenRamp());
    litRock(c, 31, 50, 6, 7, 432, wardenRamp());
    litRock(c, 24, 32, 17, 15, 433, wardenRamp());
    for (int side : {-1, 1}) {
        const unsigned seed = side < 0 ? 434u : 437u;
        litRock(c, 24 + side * 15, 24, 7, 6, seed, wardenRamp());
        litRock(c, 24 + side * 18, 36, 5, 7, seed + 1, wardenRamp());
        litRock(c, 24 + side * 18, 46, 6, 5, seed + 2, wardenRamp());
    }
    crack(c, {at(20, 26), at(23, 31), at(21, 38)});
    crack(c, {at(30, 35), at(28, 41)});
    moltenCore(c, 24, 33, 5);
    litRock(c, 24, 13, 7, 6, 440, wardenRamp());
    c.fillRect(20, 12, 2, 2, palette::Yellow);
    c.fillRect(26, 12, 2, 2, palette::Yellow);
    c.set(20, 12, palette::Glow);
    c.set(26, 12, palette::Glow);
    c.outline(palette::Ink);
    return c;
}

Canvas wardenShadow() {
    Canvas shadow(GuardianFigureSize, GuardianFigureSize);
    shadow.blendEllipse(42, 76, 34, 3.5, palette::Shadow);
    return shadow;
}

} // namespace

Canvas warden() {
    return frames::onGround(wardenShadow(), wardenBody());
}

// A slow, heavy breath, the glow in its cracks brightening at the top of it;
// hit, it is knocked back to the right.
Canvas wardenFighter() {
    const Canvas shadow = wardenShadow();
    const Canvas body = wardenBody();
    const int depths[] = {0, 1, 2, 1};
    std::vector<Canvas> strip;
    for (int frame = 0; frame < layouts::FighterIdleFrames; ++frame) {
        Canvas posed = frames::settle(body, 58, 36, depths[frame]);
        if (frame == 2) {
            posed.recolour(palette::Yellow, palette::Glow);
            posed.recolour(palette::Orange, palette::Yellow);
        }
        strip.push_back(frames::onGround(shadow, posed));
    }
    strip.push_back(frames::onGround(shadow, frames::struck(body, 4)));
    return frames::strip(strip);
}

Canvas wardenMapFigure() {
    Canvas picture(64, 64);
    picture.blendEllipse(GuardianMapLeft + 24, GuardianMapTop + 56, 19, 3, palette::Shadow);
    picture.draw(wardenFront(), GuardianMapLeft, GuardianMapTop);
    return picture;
}

} // namespace art::figures
