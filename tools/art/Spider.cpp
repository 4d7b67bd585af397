#include "Figures.h"

#include "Frames.h"
#include "Palette.h"
#include "SheetLayouts.h"
#include "Shapes.h"

#include <vector>

// The cave spider of the deeper levels: dark brown with orange bands, away
// from the party's greens and leathers and the bats' purples.
namespace art::figures {

namespace {

using shapes::fillPolygon;
using shapes::thickLine;

sf::Vector2f at(double x, double y) {
    return sf::Vector2f(static_cast<float>(x), static_cast<float>(y));
}

// A leg bent at the knee: hip to knee to foot.
struct Leg {
    sf::Vector2f hip, knee, foot;
};

void drawLeg(Canvas& c, const Leg& leg, double radius, sf::Color colour) {
    thickLine(c, leg.hip.x, leg.hip.y, leg.knee.x, leg.knee.y, radius, colour);
    thickLine(c, leg.knee.x, leg.knee.y, leg.foot.x, leg.foot.y, radius * 0.8, colour);
}

// The light catches the upper side of a near leg.
void drawNearLeg(Canvas& c, const Leg& leg) {
    drawLeg(c, leg, 1.3, palette::Earth2);
    c.line(static_cast<int>(leg.hip.x), static_cast<int>(leg.hip.y) - 1,
           static_cast<int>(leg.knee.x), static_cast<int>(leg.knee.y) - 1, palette::Earth4);
    c.set(static_cast<int>(leg.knee.x), static_cast<int>(leg.knee.y), palette::Orange);
}

// ---- The spider: facing left, legs arched over the ground ------------------------

void spiderAbdomen(Canvas& c) {
    c.fillEllipse(32, 26, 10.5, 8.5, palette::Earth1);
    c.fillEllipse(30, 23, 7, 5, palette::Earth2);
    // Orange bands across the back, the spider's warning.
    for (int band = 0; band < 3; ++band) {
        const double x = 28.0 + 5.0 * band;
        fillPolygon(c, {at(x, 19 + band), at(x + 2, 19 + band), at(x + 3, 27), at(x + 1, 27)},
                    palette::Orange);
    }
    c.fillEllipse(27, 21, 2, 1.2, palette::Earth4);
}

void spiderHead(Canvas& c) {
    c.fillEllipse(17, 30, 6.5, 5, palette::Earth2);
    c.fillEllipse(16, 28, 3.5, 2, palette::Earth3);
    // A cluster of eyes glowing red on the brow, the front pair largest.
    c.fillRect(11, 27, 2, 2, palette::Red2);
    c.set(11, 27, palette::Glow);
    c.fillRect(14, 26, 2, 2, palette::Red2);
    c.set(14, 26, palette::Glow);
    c.set(17, 26, palette::Red2);
    c.set(13, 25, palette::Red1);
    // Fangs.
    c.fillRect(11, 33, 1, 3, palette::Parch3);
    c.fillRect(14, 34, 1, 2, palette::Parch2);
}

// `raise`: how many pixels the foremost leg is lifted off the ground, tapping.
Canvas spiderBody(double raise = 0.0) {
    Canvas c(BattleFigureSize, BattleFigureSize);
    const std::vector<Leg> far = {{at(15, 29), at(10, 17), at(5, 37)},
                                  {at(17, 29), at(15, 15), at(14, 38)},
                                  {at(20, 29), at(28, 15), at(32, 38)},
                                  {at(22, 28), at(37, 17), at(45, 37)}};
    for (const Leg& leg : far) {
        drawLeg(c, leg, 1.1, palette::Earth0);
    }
    // The near hind legs pass under the abdomen, the front ones before the head.
    drawNearLeg(c, {at(19, 32), at(24, 22), at(27, 42)});
    drawNearLeg(c, {at(21, 31), at(36, 27), at(41, 41)});
    spiderAbdomen(c);
    spiderHead(c);
    drawNearLeg(c, {at(14, 31), at(7, 21 - raise * 0.5), at(2 + raise * 0.5, 41 - raise)});
    drawNearLeg(c, {at(16, 32), at(12, 19), at(9, 42)});
    c.outline(palette::Ink);
    return c;
}

// ---- On the map ---------------------------------------------------------------------

// The frames of a walk (see SheetLayouts.h): on the steps the spider lifts
// every other leg, first one set, then the other; between them its body
// rides a pixel higher.
constexpr int Passing = 2;

// How far leg `i` (0 the foremost) of a side (-1 the viewer's left) is
// lifted in a frame.
double lifted(int side, int i, int frame) {
    const bool firstSet = (side < 0) == (i % 2 == 0);
    return (frame == 1 && firstSet) || (frame == 3 && !firstSet) ? 2.0 : 0.0;
}

// The eight legs around a body seen from the front or from behind: each
// rises from the body to a knee high above it and comes down to the ground.
void legsAround(Canvas& c, int frame) {
    const double up = frame == Passing ? 1.0 : 0.0;
    for (int side : {-1, 1}) {
        for (int i = 0; i < 4; ++i) {
            const double spread = 5.0 + 2.5 * i;
            const double lift = lifted(side, i, frame);
            const Leg leg{at(16 + side * 4, 25 + i * 0.5 - up),
                          at(16 + side * (spread + 2), 16 + 2 * i - up - lift / 2),
                          at(16 + side * (spread + 4.5), 31 + (i % 2) - lift)};
            drawLeg(c, leg, 0.9, i % 2 == 0 ? palette::Earth2 : palette::Earth1);
            c.set(static_cast<int>(leg.knee.x), static_cast<int>(leg.knee.y), palette::Orange);
        }
    }
}

// Seen from the front: the body low between eight arched legs, the round
// abdomen rising behind it.
Canvas spiderFront(int frame = 0) {
    Canvas c(MapFigureWidth, MapFigureHeight);
    legsAround(c, frame);
    const int up = frame == Passing ? 1 : 0;
    c.fillEllipse(16, 18 - up, 7.5, 6.5, palette::Earth1);
    c.fillEllipse(15, 16 - up, 4.5, 3, palette::Earth2);
    c.fillRect(12, 19 - up, 9, 1, palette::Orange);
    c.fillRect(13, 21 - up, 7, 1, palette::Orange);
    c.fillEllipse(16, 27 - up, 6, 4.5, palette::Earth2);
    c.fillEllipse(15.5, 25.5 - up, 3.5, 2, palette::Earth3);
    c.fillRect(13, 26 - up, 2, 2, palette::Red2);
    c.fillRect(18, 26 - up, 2, 2, palette::Red2);
    c.set(13, 26 - up, palette::Glow);
    c.set(18, 26 - up, palette::Glow);
    c.set(15, 25 - up, palette::Red1);
    c.set(17, 25 - up, palette::Red1);
    c.fillRect(14, 30 - up, 1, 2, palette::Parch3);
    c.fillRect(17, 30 - up, 1, 2, palette::Parch3);
    c.outline(palette::Ink);
    return c;
}

// From behind: the banded abdomen near, the head beyond it half hidden.
Canvas spiderBack(int frame) {
    Canvas c(MapFigureWidth, MapFigureHeight);
    legsAround(c, frame);
    const int up = frame == Passing ? 1 : 0;
    c.fillEllipse(16, 18 - up, 5.5, 4, palette::Earth2);
    c.fillEllipse(15, 17 - up, 3, 2, palette::Earth3);
    Canvas abdomen(MapFigureWidth, MapFigureHeight);
    abdomen.fillEllipse(16, 24 - up, 8, 7, palette::Earth1);
    abdomen.fillEllipse(14.5, 21.5 - up, 5, 3.5, palette::Earth2);
    for (const int y : {20, 23, 26}) {
        for (int x = 0; x < MapFigureWidth; ++x) {
            if (abdomen.get(x, y - up).a != 0) {
                abdomen.set(x, y - up, palette::Orange);
            }
        }
    }
    abdomen.fillEllipse(13, 20 - up, 1.5, 1, palette::Earth4);
    abdomen.fillRect(15, 30 - up, 2, 1, palette::Earth0);
    c.draw(abdomen, 0, 0);
    c.outline(palette::Ink);
    return c;
}

// Walking to the right: the battle figure turned round and drawn smaller,
// the far legs darker behind, the near ones arched over the ground.
sf::Vector2f sideView(double x, double y) {
    return at((47 - x) * 0.66 + 1, y * 0.66 + 4.5);
}

Leg sideLeg(const Leg& leg, double lift, double up) {
    Leg seen{sideView(leg.hip.x, leg.hip.y), sideView(leg.knee.x, leg.knee.y),
             sideView(leg.foot.x, leg.foot.y)};
    seen.hip.y -= static_cast<float>(up);
    seen.knee.y -= static_cast<float>(up + lift / 2);
    seen.foot.y -= static_cast<float>(lift);
    return seen;
}

void spiderSideAbdomen(Canvas& c, double up) {
    const sf::Vector2f abdomen = sideView(32, 26);
    c.fillEllipse(abdomen.x, abdomen.y - up, 7, 5.6, palette::Earth1);
    c.fillEllipse(abdomen.x + 1.5, abdomen.y - up - 2, 4.5, 3, palette::Earth2);
    for (int band = 0; band < 3; ++band) {
        const int x = static_cast<int>(abdomen.x) + 3 - 3 * band;
        c.fillRect(x, static_cast<int>(abdomen.y - up) - 4 + band / 2, 1, 5, palette::Orange);
    }
}

// Turned ahead: the lit brow, a glowing eye in front, a fang below.
void spiderSideHead(Canvas& c, double up) {
    const sf::Vector2f head = sideView(17, 30);
    const int x = static_cast<int>(head.x);
    const int y = static_cast<int>(head.y - up);
    c.fillEllipse(head.x + 0.5, head.y - up, 4.5, 3.5, palette::Earth2);
    c.fillEllipse(head.x, head.y - up - 1, 2.8, 1.6, palette::Earth3);
    c.fillRect(x + 2, y - 2, 2, 2, palette::Red2);
    c.set(x + 3, y - 2, palette::Glow);
    c.set(x, y - 3, palette::Red2);
    c.fillRect(x + 3, y + 2, 1, 2, palette::Parch3);
}

Canvas spiderSide(int frame) {
    Canvas c(MapFigureWidth, MapFigureHeight);
    const double up = frame == Passing ? 1.0 : 0.0;
    const Leg far[] = {{at(15, 29), at(10, 17), at(5, 37)},
                       {at(17, 29), at(15, 15), at(14, 38)},
                       {at(20, 29), at(28, 15), at(32, 38)},
                       {at(22, 28), at(37, 17), at(45, 37)}};
    const Leg near[] = {{at(14, 31), at(7, 21), at(2, 41)},
                        {at(16, 32), at(12, 19), at(9, 42)},
                        {at(19, 32), at(24, 22), at(27, 42)},
                        {at(21, 31), at(36, 27), at(41, 41)}};
    for (int i = 0; i < 4; ++i) {
        drawLeg(c, sideLeg(far[i], lifted(1, i, frame), up), 0.8, palette::Earth0);
    }
    // The hind legs pass under the abdomen, the front ones under the head.
    for (int i = 3; i >= 0; --i) {
        const Leg leg = sideLeg(near[i], lifted(-1, i, frame), up);
        drawLeg(c, leg, 0.9, palette::Earth2);
        c.set(static_cast<int>(leg.knee.x), static_cast<int>(leg.knee.y), palette::Orange);
        if (i == 2) {
            spiderSideAbdomen(c, up);
        }
    }
    spiderSideHead(c, up);
    c.outline(palette::Ink);
    return c;
}

Canvas spiderMapShadow() {
    Canvas shadow(layouts::WalkCellSize, layouts::WalkCellSize);
    shadow.blendEllipse(MapFigureLeft + 16, MapFigureTop + 33.5, 12, 2.5, palette::Shadow);
    return shadow;
}

Canvas spiderWalkCell(int facing, int frame) {
    Canvas figure(MapFigureWidth, MapFigureHeight);
    if (facing == layouts::WalkFacingUp) {
        figure = spiderBack(frame);
    } else if (facing == layouts::WalkFacingDown) {
        figure = spiderFront(frame);
    } else {
        figure = spiderSide(frame);
        if (facing == layouts::WalkFacingLeft) {
            figure = figure.mirrored();
        }
    }
    return frames::onGround(spiderMapShadow(), figure, MapFigureLeft, MapFigureTop);
}

Canvas spiderShadow() {
    Canvas shadow(BattleFigureSize, BattleFigureSize);
    shadow.blendEllipse(23, 43.5, 21, 2.5, palette::Shadow);
    return shadow;
}

} // namespace

Canvas spider() {
    return frames::onGround(spiderShadow(), spiderBody());
}

// The body sinks and rises between the legs while the foremost one taps;
// hit, it is knocked back to the right.
Canvas spiderFighter() {
    const Canvas shadow = spiderShadow();
    const double raises[] = {0, 0, 3, 1};
    const int depths[] = {0, 1, 2, 1};
    std::vector<Canvas> strip;
    for (int frame = 0; frame < layouts::FighterIdleFrames; ++frame) {
        strip.push_back(frames::onGround(
            shadow, frames::settle(spiderBody(raises[frame]), 34, 25, depths[frame])));
    }
    strip.push_back(frames::onGround(shadow, frames::struck(spiderBody(), 3)));
    return frames::strip(strip);
}

Canvas spiderMapFigure() {
    return spiderWalkCell(layouts::WalkFacingDown, 0);
}

Canvas spiderWalk() {
    return frames::walkSheet(spiderWalkCell);
}

} // namespace art::figures
