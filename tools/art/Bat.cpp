#include "Figures.h"

#include "Frames.h"
#include "Palette.h"
#include "SheetLayouts.h"
#include "Shapes.h"

#include <cmath>
#include <vector>

// The bat, the first enemy: purple, with red eyes.
namespace art::figures {

namespace {

using shapes::fillPolygon;
using shapes::thickLine;

sf::Vector2f at(double x, double y) {
    return sf::Vector2f(static_cast<float>(x), static_cast<float>(y));
}

// ---- The bat: an enemy, facing left -----------------------------------------------

struct Wing {
    sf::Vector2f shoulder, wrist, body;
    std::vector<sf::Vector2f> tips; // from the outermost finger inwards
};

void drawWing(Canvas& c, const Wing& wing) {
    std::vector<sf::Vector2f> edge = wing.tips;
    edge.push_back(wing.body);
    for (std::size_t i = 0; i + 1 < edge.size(); ++i) {
        fillPolygon(c, {wing.wrist, edge[i], edge[i + 1]},
                    i % 2 == 0 ? palette::Purple1 : palette::Purple0);
    }
    fillPolygon(c, {wing.shoulder, wing.wrist, wing.body}, palette::Purple1);
    // Scalloped trailing edge between the fingers.
    for (std::size_t i = 0; i + 1 < edge.size(); ++i) {
        const double mx = (edge[i].x + edge[i + 1].x) / 2.0;
        const double my = (edge[i].y + edge[i + 1].y) / 2.0;
        const double dx = edge[i + 1].x - edge[i].x;
        const double dy = edge[i + 1].y - edge[i].y;
        const double length = std::sqrt(dx * dx + dy * dy);
        const double r = length * 0.32;
        // Push the bite out of the wing, away from the wrist.
        double ox = mx - wing.wrist.x;
        double oy = my - wing.wrist.y;
        const double o = std::sqrt(ox * ox + oy * oy);
        ox /= o;
        oy /= o;
        c.fillEllipse(mx + ox * r * 0.75, my + oy * r * 0.75, r, r, palette::Clear);
    }
    thickLine(c, wing.shoulder.x, wing.shoulder.y, wing.wrist.x, wing.wrist.y, 1.0,
              palette::Purple2);
    for (const sf::Vector2f& tip : wing.tips) {
        c.line(static_cast<int>(wing.wrist.x), static_cast<int>(wing.wrist.y),
               static_cast<int>(tip.x), static_cast<int>(tip.y), palette::Purple2);
    }
    c.fillRect(static_cast<int>(wing.wrist.x) - 1, static_cast<int>(wing.wrist.y) - 1, 2, 2,
               palette::Parch2);
}

// Turned to the left: ears up, snout forward, one glowing eye in front and the
// far one half hidden, an open mouth with fangs.
void batHead(Canvas& c) {
    fillPolygon(c, {at(15, 12), at(14, 4), at(20, 11)}, palette::Purple1);
    fillPolygon(c, {at(20, 11), at(23, 3), at(26, 12)}, palette::Purple1);
    c.set(15, 7, palette::Red1);
    c.set(15, 8, palette::Red1);
    c.set(23, 7, palette::Red1);
    c.fillEllipse(20.5, 15, 6, 5, palette::Purple1);
    c.fillEllipse(19.5, 13, 3.5, 2.5, palette::Purple2);
    c.fillEllipse(14.5, 16.5, 3, 2.2, palette::Purple2);
    c.set(12, 16, palette::Ink);
    // One glowing eye in front, the far one half hidden.
    c.fillRect(15, 13, 3, 2, palette::Red2);
    c.set(15, 13, palette::Glow);
    c.fillRect(20, 13, 2, 2, palette::Red1);
    c.set(20, 13, palette::Red2);
    // Open mouth with fangs.
    c.fillRect(13, 18, 5, 1, palette::Red0);
    c.set(14, 19, palette::Parch4);
    c.set(16, 19, palette::Parch4);
    c.set(14, 20, palette::Parch3);
}

// How far a wing has beaten down from the pose drawn: its wrist and its
// finger tips sink by these many pixels for every ten they lie out from the
// shoulder. On the way down the tips trail above the wrist, on the way up
// below it.
struct WingBeat {
    double wrist = 0.0;
    double tips = 0.0;
};

Wing beaten(Wing wing, WingBeat beat) {
    const auto sink = [&](sf::Vector2f& point, double by) {
        point.y += static_cast<float>(by * std::abs(point.x - wing.shoulder.x) / 10.0);
    };
    sink(wing.wrist, beat.wrist);
    for (sf::Vector2f& tip : wing.tips) {
        sink(tip, beat.tips);
    }
    return wing;
}

Canvas batBody(WingBeat beat = {}) {
    Canvas c(BattleFigureSize, BattleFigureSize);
    // The far wing, higher and a little smaller.
    drawWing(
        c,
        beaten(
            {at(29, 20), at(38, 10), at(30, 27), {at(47, 13), at(46, 22), at(40, 26), at(34, 28)}},
            beat));
    // The near wing.
    drawWing(
        c,
        beaten({at(20, 21), at(10, 11), at(21, 29), {at(1, 16), at(3, 25), at(9, 28), at(15, 30)}},
               beat));
    // Body, lit from above, with a paler furry chest.
    c.fillEllipse(25, 24, 6.5, 8, palette::Purple1);
    c.fillEllipse(23.5, 21.5, 4, 4.5, palette::Purple2);
    c.fillEllipse(23.5, 26.5, 2.5, 3, palette::Purple2);
    // Feet.
    c.fillRect(22, 31, 2, 2, palette::Purple0);
    c.fillRect(27, 31, 2, 2, palette::Purple0);
    batHead(c);
    c.outline(palette::Ink);
    return c;
}

// The bat flies: its shadow lies on the ground well below it.
Canvas batShadow() {
    Canvas shadow(BattleFigureSize, BattleFigureSize);
    shadow.blendEllipse(25, 44.5, 11, 2, palette::Shadow);
    return shadow;
}

// The body is drawn this far down in its picture.
constexpr int BatHover = 4;

// ---- On the map: hovering above its shadow ---------------------------------------

// The frames of its flight: the wings beat down and up again, lifting the
// body a pixel or two on the down stroke. Standing still it hovers in the
// first.
const WingBeat mapBeats[] = {{0, 0}, {4, 2}, {7, 6}, {2, 5}};
const int mapLift[] = {0, 1, 2, 1};

void mapBatHead(Canvas& c, bool face) {
    const sf::Color fur = face ? palette::Purple1 : palette::Purple0;
    fillPolygon(c, {at(12, 9), at(11, 2), at(15, 7)}, fur);
    fillPolygon(c, {at(17, 7), at(21, 2), at(20, 9)}, fur);
    c.fillEllipse(16, 10, 4.5, 3.8, palette::Purple1);
    c.fillEllipse(15, 9, 2.5, 2, face ? palette::Purple2 : palette::Purple1);
    if (!face) {
        c.set(12, 5, palette::Purple1);
        c.set(20, 5, palette::Purple1);
        return;
    }
    c.set(12, 5, palette::Red1);
    c.set(20, 5, palette::Red1);
    c.fillRect(13, 10, 2, 1, palette::Red2);
    c.fillRect(17, 10, 2, 1, palette::Red2);
    c.set(13, 10, palette::Glow);
    c.set(17, 10, palette::Glow);
    c.fillRect(15, 12, 2, 1, palette::Red0);
    c.set(14, 13, palette::Parch4);
    c.set(17, 13, palette::Parch4);
}

// Seen from the front, or from behind (`face` false): wings spread to both
// sides, the body between them, ears up.
Canvas mapBatFacing(WingBeat beat, bool face) {
    Canvas c(MapFigureWidth, MapFigureHeight);
    drawWing(
        c, beaten({at(12, 14), at(5, 8), at(13, 20), {at(1, 12), at(2, 19), at(6, 21), at(10, 22)}},
                  beat));
    drawWing(
        c,
        beaten(
            {at(20, 14), at(27, 8), at(19, 20), {at(31, 12), at(30, 19), at(26, 21), at(22, 22)}},
            beat));
    c.fillEllipse(16, 17.5, 4.5, 6, face ? palette::Purple1 : palette::Purple0);
    c.fillEllipse(15.5, 16.5, 2.5, 3.5, face ? palette::Purple2 : palette::Purple1);
    c.fillRect(13, 23, 2, 2, palette::Purple0);
    c.fillRect(17, 23, 2, 2, palette::Purple0);
    mapBatHead(c, face);
    c.outline(palette::Ink);
    return c;
}

// Flying to the right: the battle figure turned round and drawn smaller, the
// far wing higher and behind, the head turned ahead with one glowing eye.
Canvas mapBatSide(WingBeat beat) {
    Canvas c(MapFigureWidth, MapFigureHeight);
    drawWing(
        c,
        beaten({at(13, 15), at(7, 9), at(12, 20), {at(1, 11), at(2, 17), at(6, 19), at(10, 20.5)}},
               beat));
    drawWing(c, beaten({at(19, 16),
                        at(25.5, 9.5),
                        at(18, 21),
                        {at(30.5, 12.5), at(30, 18.5), at(26, 20.5), at(22, 22)}},
                       beat));
    c.fillEllipse(15.5, 18, 4.3, 5.3, palette::Purple1);
    c.fillEllipse(16.5, 16.2, 2.6, 3, palette::Purple2);
    c.fillRect(14, 23, 2, 2, palette::Purple0);
    c.fillRect(17, 23, 2, 2, palette::Purple0);
    c.outline(palette::Ink);
    // The head outlined on its own, so that it stands out against the wing.
    Canvas head(MapFigureWidth, MapFigureHeight);
    fillPolygon(head, {at(19, 9.3), at(17, 4), at(15, 10)}, palette::Purple0);
    fillPolygon(head, {at(22, 10), at(23, 4.5), at(19, 9.3)}, palette::Purple1);
    head.fillEllipse(19, 12, 4, 3.3, palette::Purple1);
    head.fillEllipse(18, 10.8, 2.3, 1.7, palette::Purple2);
    head.fillEllipse(23, 13, 2, 1.5, palette::Purple2);
    head.set(22, 7, palette::Red1);
    head.fillRect(21, 11, 2, 1, palette::Red2);
    head.set(22, 11, palette::Glow);
    head.fillRect(22, 14, 3, 1, palette::Red0);
    head.set(23, 15, palette::Parch4);
    head.outline(palette::Ink);
    c.draw(head, 0, 0);
    return c;
}

Canvas mapBatShadow() {
    Canvas shadow(layouts::WalkCellSize, layouts::WalkCellSize);
    shadow.blendEllipse(MapFigureLeft + 16, MapFigureTop + 33.5, 7, 2, palette::Shadow);
    return shadow;
}

Canvas batWalkCell(int facing, int frame) {
    const WingBeat beat = mapBeats[frame];
    Canvas figure(MapFigureWidth, MapFigureHeight);
    if (facing == layouts::WalkFacingUp || facing == layouts::WalkFacingDown) {
        figure = mapBatFacing(beat, facing == layouts::WalkFacingDown);
    } else {
        figure = mapBatSide(beat);
        if (facing == layouts::WalkFacingLeft) {
            figure = figure.mirrored();
        }
    }
    return frames::onGround(mapBatShadow(), figure, MapFigureLeft, MapFigureTop - mapLift[frame]);
}

} // namespace

Canvas bat() {
    return frames::onGround(batShadow(), frames::shifted(batBody(), 0, BatHover));
}

// The wings beat down and up again, lifting the body a little on the down
// stroke; hit, it is knocked back to the right.
Canvas batFighter() {
    const Canvas shadow = batShadow();
    const WingBeat beats[] = {{0, 0}, {5, 3}, {9, 8}, {3, 7}};
    const int lift[] = {0, 1, 2, 1};
    std::vector<Canvas> strip;
    for (int frame = 0; frame < layouts::FighterIdleFrames; ++frame) {
        strip.push_back(frames::onGround(
            shadow, frames::shifted(batBody(beats[frame]), 0, BatHover - lift[frame])));
    }
    strip.push_back(
        frames::onGround(shadow, frames::struck(frames::shifted(batBody(), 0, BatHover), 3)));
    return frames::strip(strip);
}

Canvas batMapFigure() {
    return batWalkCell(layouts::WalkFacingDown, 0);
}

Canvas batWalk() {
    return frames::walkSheet(batWalkCell);
}

} // namespace art::figures
