#include "Figures.h"

#include "Palette.h"
#include "Shapes.h"

#include <vector>

// The enemies of the deeper levels. Each keeps a colour family of its own, away
// from the party's greens and leathers and the bats' purples: the spider is
// dark brown with orange bands, the sporeling a pale stem under a blue,
// glowing cap, the warden grey rock cracked by an amber glow.
namespace art::figures {

namespace {

using shapes::fillPolygon;
using shapes::litRock;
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

Canvas spiderBody() {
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
    drawNearLeg(c, {at(14, 31), at(7, 21), at(2, 41)});
    drawNearLeg(c, {at(16, 32), at(12, 19), at(9, 42)});
    c.outline(palette::Ink);
    return c;
}

// Seen from the front: the body low between eight arched legs, the round
// abdomen rising behind it.
Canvas spiderFront() {
    Canvas c(MapFigureWidth, MapFigureHeight);
    for (int side : {-1, 1}) {
        for (int i = 0; i < 4; ++i) {
            const double spread = 5.0 + 2.5 * i;
            const Leg leg{at(16 + side * 4, 25 + i * 0.5), at(16 + side * (spread + 2), 16 + 2 * i),
                          at(16 + side * (spread + 4.5), 31 + (i % 2))};
            drawLeg(c, leg, 0.9, i % 2 == 0 ? palette::Earth2 : palette::Earth1);
            c.set(static_cast<int>(leg.knee.x), static_cast<int>(leg.knee.y), palette::Orange);
        }
    }
    c.fillEllipse(16, 18, 7.5, 6.5, palette::Earth1);
    c.fillEllipse(15, 16, 4.5, 3, palette::Earth2);
    c.fillRect(12, 19, 9, 1, palette::Orange);
    c.fillRect(13, 21, 7, 1, palette::Orange);
    c.fillEllipse(16, 27, 6, 4.5, palette::Earth2);
    c.fillEllipse(15.5, 25.5, 3.5, 2, palette::Earth3);
    c.fillRect(13, 26, 2, 2, palette::Red2);
    c.fillRect(18, 26, 2, 2, palette::Red2);
    c.set(13, 26, palette::Glow);
    c.set(18, 26, palette::Glow);
    c.set(15, 25, palette::Red1);
    c.set(17, 25, palette::Red1);
    c.fillRect(14, 30, 1, 2, palette::Parch3);
    c.fillRect(17, 30, 1, 2, palette::Parch3);
    c.outline(palette::Ink);
    return c;
}

// ---- The sporeling: a walking mushroom under a glowing cap ------------------------

void sporelingCap(Canvas& c, double cx, double cy, double rx, double ry) {
    Canvas cap(c.getWidth(), c.getHeight());
    cap.fillEllipse(cx, cy, rx, ry, palette::Blue1);
    cap.fillEllipse(cx - rx * 0.25, cy - ry * 0.35, rx * 0.6, ry * 0.45, palette::Blue2);
    // Only the dome: the underside is cut flat where the gills begin.
    cap.fillRect(0, static_cast<int>(cy + ry * 0.35), cap.getWidth(), cap.getHeight(),
                 palette::Clear);
    cap.fillEllipse(cx, cy + ry * 0.35, rx * 0.9, ry * 0.22, palette::Parch1);
    // Glowing spots.
    const double spots[][2] = {{-0.55, -0.1}, {-0.1, -0.55}, {0.35, -0.3}, {0.65, 0.05}};
    for (const auto& spot : spots) {
        const int x = static_cast<int>(cx + spot[0] * rx);
        const int y = static_cast<int>(cy + spot[1] * ry);
        cap.fillRect(x, y, 2, 2, palette::Blue3);
        cap.set(x, y, palette::Glow);
    }
    c.draw(cap, 0, 0);
}

Canvas sporelingBody() {
    Canvas c(BattleFigureSize, BattleFigureSize);
    // The far arm, then the stem with its shaded back.
    thickLine(c, 28, 31, 33, 36, 1.6, palette::Parch1);
    c.fillEllipse(23, 32, 8, 10, palette::Parch3);
    c.fillEllipse(27, 33, 4, 8, palette::Parch2);
    c.fillEllipse(19, 42, 3.5, 2, palette::Parch1);
    c.fillEllipse(27, 42, 3.5, 2, palette::Parch1);
    // Looking left: two dark eyes and a small round mouth.
    c.fillRect(17, 27, 2, 3, palette::Ink);
    c.fillRect(21, 27, 2, 3, palette::Ink);
    c.set(17, 27, palette::Blue3);
    c.fillRect(18, 33, 2, 1, palette::Earth1);
    // The near arm, reaching forward.
    thickLine(c, 18, 32, 11, 36, 1.7, palette::Parch2);
    c.fillEllipse(10, 37, 2, 2, palette::Parch3);
    sporelingCap(c, 24, 18, 17, 11);
    c.outline(palette::Ink);
    // Spores drifting from the cap, not outlined: they glow.
    const int spores[][2] = {{6, 9}, {41, 6}, {44, 14}, {3, 18}, {36, 2}};
    for (const auto& spore : spores) {
        c.set(spore[0], spore[1], palette::Blue3);
    }
    return c;
}

Canvas sporelingFront() {
    Canvas c(MapFigureWidth, MapFigureHeight);
    thickLine(c, 9, 25, 6, 30, 1.3, palette::Parch2);
    thickLine(c, 23, 25, 26, 30, 1.3, palette::Parch1);
    c.fillEllipse(16, 26, 6.5, 8, palette::Parch3);
    c.fillEllipse(19, 27, 3, 6.5, palette::Parch2);
    c.fillEllipse(12, 33.5, 3, 1.6, palette::Parch1);
    c.fillEllipse(20, 33.5, 3, 1.6, palette::Parch1);
    c.fillRect(13, 23, 2, 3, palette::Ink);
    c.fillRect(18, 23, 2, 3, palette::Ink);
    c.set(13, 23, palette::Blue3);
    c.set(18, 23, palette::Blue3);
    sporelingCap(c, 16, 13, 14, 9);
    c.outline(palette::Ink);
    c.set(2, 4, palette::Blue3);
    c.set(29, 7, palette::Blue3);
    return c;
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

} // namespace

Canvas spider() {
    Canvas picture(BattleFigureSize, BattleFigureSize);
    picture.blendEllipse(23, 43.5, 21, 2.5, palette::Shadow);
    picture.draw(spiderBody(), 0, 0);
    return picture;
}

Canvas spiderMapFigure() {
    Canvas picture(64, 64);
    picture.blendEllipse(MapFigureLeft + 16, MapFigureTop + 33.5, 12, 2.5, palette::Shadow);
    picture.draw(spiderFront(), MapFigureLeft, MapFigureTop);
    return picture;
}

Canvas sporeling() {
    Canvas picture(BattleFigureSize, BattleFigureSize);
    picture.blendEllipse(23, 44, 12, 2.2, palette::Shadow);
    picture.draw(sporelingBody(), 0, 0);
    return picture;
}

Canvas sporelingMapFigure() {
    Canvas picture(64, 64);
    picture.blendEllipse(MapFigureLeft + 16, MapFigureTop + 33.5, 9, 2.5, palette::Shadow);
    picture.draw(sporelingFront(), MapFigureLeft, MapFigureTop);
    return picture;
}

Canvas warden() {
    Canvas picture(GuardianFigureSize, GuardianFigureSize);
    picture.blendEllipse(42, 76, 34, 3.5, palette::Shadow);
    picture.draw(wardenBody(), 0, 0);
    return picture;
}

Canvas wardenMapFigure() {
    Canvas picture(64, 64);
    picture.blendEllipse(GuardianMapLeft + 24, GuardianMapTop + 56, 19, 3, palette::Shadow);
    picture.draw(wardenFront(), GuardianMapLeft, GuardianMapTop);
    return picture;
}

} // namespace art::figures
