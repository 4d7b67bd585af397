#include "Figures.h"

#include "Frames.h"
#include "Palette.h"
#include "SheetLayouts.h"
#include "Shapes.h"

#include <functional>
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

// ---- On the map ---------------------------------------------------------------------

// How the warden strides in each frame of a walk (see SheetLayouts.h): it
// lifts one leg, its body swaying over the other and its arms swinging
// against the legs, then passes over both a pixel higher.
struct Stride {
    int sway;
    int up;
    int leftLift;
    int rightLift;
};

Stride strideOf(int frame) {
    static const Stride strides[] = {{0, 0, 0, 0}, {1, 0, 2, 0}, {0, 1, 0, 0}, {-1, 0, 0, 2}};
    return strides[frame];
}

// A part drawn on its own, so that it moves as one piece of rock and its
// grain does not crawl as it goes.
Canvas part(const std::function<void(Canvas&)>& draw) {
    Canvas piece(GuardianMapWidth, GuardianMapHeight);
    draw(piece);
    return piece;
}

// Seen from the front, or from behind (`face` false: no eyes, no core, the
// glow only in cracks across its back).
Canvas wardenFacing(int frame, bool face) {
    const Stride s = strideOf(frame);
    const unsigned back = face ? 0u : 100u;
    Canvas c(GuardianMapWidth, GuardianMapHeight);
    c.draw(part([&](Canvas& p) { litRock(p, 17, 50, 6, 7, 431 + back, wardenRamp()); }), 0,
           -s.leftLift);
    c.draw(part([&](Canvas& p) { litRock(p, 31, 50, 6, 7, 432 + back, wardenRamp()); }), 0,
           -s.rightLift);
    c.draw(part([&](Canvas& p) { litRock(p, 24, 32, 17, 15, 433 + back, wardenRamp()); }), s.sway,
           -s.up);
    for (int side : {-1, 1}) {
        const unsigned seed = (side < 0 ? 434u : 437u) + back;
        const int swing = side < 0 ? s.rightLift / 2 : s.leftLift / 2;
        c.draw(part([&](Canvas& p) {
                   litRock(p, 24 + side * 15, 24, 7, 6, seed, wardenRamp());
                   litRock(p, 24 + side * 18, 36, 5, 7, seed + 1, wardenRamp());
                   litRock(p, 24 + side * 18, 46, 6, 5, seed + 2, wardenRamp());
               }),
               s.sway, swing - s.up);
    }
    c.draw(part([&](Canvas& p) {
               if (face) {
                   crack(p, {at(20, 26), at(23, 31), at(21, 38)});
                   crack(p, {at(30, 35), at(28, 41)});
                   moltenCore(p, 24, 33, 5);
               } else {
                   crack(p, {at(26, 22), at(23, 28), at(25, 34), at(22, 40)});
                   crack(p, {at(17, 30), at(20, 35)});
               }
               litRock(p, 24, 13, 7, 6, 440 + back, wardenRamp());
               if (face) {
                   p.fillRect(20, 12, 2, 2, palette::Yellow);
                   p.fillRect(26, 12, 2, 2, palette::Yellow);
                   p.set(20, 12, palette::Glow);
                   p.set(26, 12, palette::Glow);
               }
           }),
           s.sway, -s.up);
    c.outline(palette::Ink);
    return c;
}

// A part outlined on its own, so that the rocks of the side view stand apart.
Canvas outlinedPart(const std::function<void(Canvas&)>& draw) {
    Canvas piece = part(draw);
    piece.outline(palette::Ink);
    return piece;
}

// Walking to the right: the far arm in shade behind, the head thrust ahead
// with one burning eye, the core glowing through a crack in its flank.
Canvas wardenSide(int frame) {
    const Stride s = strideOf(frame);
    static const shapes::Ramp shade{palette::Stone0, palette::Stone1, palette::Stone2,
                                    palette::Stone3, palette::Stone4};
    const int swing = s.leftLift / 2 - s.rightLift / 2;
    Canvas c(GuardianMapWidth, GuardianMapHeight);
    c.draw(outlinedPart([&](Canvas& p) {
               litRock(p, 14, 24, 6, 5, 451, shade);
               litRock(p, 11, 36, 5, 7, 452, shade);
               litRock(p, 11, 46, 5, 4.5, 460, shade);
           }),
           -swing, -s.up);
    c.draw(outlinedPart([&](Canvas& p) { litRock(p, 18, 51, 6, 6, 453, shade); }), -2 * s.sway,
           -s.rightLift);
    c.draw(outlinedPart([&](Canvas& p) {
               litRock(p, 22, 33, 11, 14, 455, wardenRamp());
               crack(p, {at(17, 29), at(20, 35), at(17, 41)});
               moltenCore(p, 20, 35, 3);
           }),
           0, -s.up);
    c.draw(outlinedPart([&](Canvas& p) { litRock(p, 27, 51, 6, 6, 454, wardenRamp()); }),
           2 * s.sway, -s.leftLift);
    c.draw(outlinedPart([&](Canvas& p) {
               litRock(p, 30, 16, 6, 5.5, 456, wardenRamp());
               p.fillRect(33, 15, 2, 2, palette::Yellow);
               p.set(34, 15, palette::Glow);
           }),
           0, -s.up);
    c.draw(outlinedPart([&](Canvas& p) {
               litRock(p, 24, 25, 6.5, 5.5, 457, wardenRamp());
               litRock(p, 30, 36, 5, 7, 458, wardenRamp());
               litRock(p, 33, 46, 6, 5, 459, wardenRamp());
           }),
           swing, -s.up);
    return c;
}

Canvas wardenMapShadow() {
    Canvas shadow(layouts::WalkCellSize, layouts::WalkCellSize);
    shadow.blendEllipse(GuardianMapLeft + 24, GuardianMapTop + 56, 19, 3, palette::Shadow);
    return shadow;
}

Canvas wardenWalkCell(int facing, int frame) {
    Canvas figure(GuardianMapWidth, GuardianMapHeight);
    if (facing == layouts::WalkFacingUp || facing == layouts::WalkFacingDown) {
        figure = wardenFacing(frame, facing == layouts::WalkFacingDown);
    } else {
        figure = wardenSide(frame);
        if (facing == layouts::WalkFacingLeft) {
            figure = figure.mirrored();
        }
    }
    return frames::onGround(wardenMapShadow(), figure, GuardianMapLeft, GuardianMapTop);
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
    return wardenWalkCell(layouts::WalkFacingDown, 0);
}

Canvas wardenWalk() {
    return frames::walkSheet(wardenWalkCell);
}

} // namespace art::figures
