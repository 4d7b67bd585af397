#include "ItemIcons.h"

#include "Noise.h"
#include "Palette.h"
#include "SheetLayouts.h"
#include "Shapes.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

// Each piece is drawn large within its cell, lit from the upper left like
// everything else, and outlined in ink: the parchment behind it is light, so
// a pale piece (the bone knife, the white wing) would vanish without it.
// Weapons lie along the diagonal, hilt at the lower left; clothes face the
// viewer; charms hang from a cord out of the top of the cell.
namespace art::items {

namespace {

using shapes::fillPolygon;
using shapes::thickLine;

constexpr int Size = layouts::ItemIconSize;

sf::Vector2f at(double x, double y) {
    return sf::Vector2f(static_cast<float>(x), static_cast<float>(y));
}

sf::Vector2f bezier(sf::Vector2f a, sf::Vector2f b, sf::Vector2f c, double t) {
    const double u = 1.0 - t;
    return at(u * u * a.x + 2 * u * t * b.x + t * t * c.x,
              u * u * a.y + 2 * u * t * b.y + t * t * c.y);
}

// A stroke along a curve from a to c (bent towards b), its pen going from
// radius r0 to r1: blades, horns, a crooked staff.
void taper(Canvas& c, sf::Vector2f a, sf::Vector2f b, sf::Vector2f end, double r0, double r1,
           sf::Color colour) {
    constexpr int Steps = 48;
    for (int i = 0; i <= Steps; ++i) {
        const double t = static_cast<double>(i) / Steps;
        const sf::Vector2f p = bezier(a, b, end, t);
        const double r = r0 + (r1 - r0) * t;
        c.fillEllipse(p.x, p.y, r, r, colour);
    }
}

// A cord or chain from (x0, y0) to (x1, y1), in two colours by turns.
void cord(Canvas& c, int x0, int y0, int x1, int y1, sf::Color a, sf::Color b) {
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= steps; ++i) {
        const int x = x0 + (x1 - x0) * i / steps;
        const int y = y0 + (y1 - y0) * i / steps;
        c.set(x, y, (i / 2) % 2 == 0 ? a : b);
    }
}

// A four-pointed glint, not outlined: it shines.
void glint(Canvas& c, int x, int y, sf::Color centre, sf::Color rays) {
    c.set(x, y, centre);
    for (const auto& d : {at(-1, 0), at(1, 0), at(0, -1), at(0, 1)}) {
        c.set(x + static_cast<int>(d.x), y + static_cast<int>(d.y), rays);
    }
}

// ---- Weapons --------------------------------------------------------------------------

Canvas fangKnife() {
    Canvas c(Size, Size);
    // A fang: a blade that swells and curves to a point, shaded on its edge.
    taper(c, at(12, 20), at(23, 18), at(28, 3), 3.0, 0.5, palette::Parch1);
    taper(c, at(11.5, 19.5), at(21.5, 16.5), at(27.5, 3.5), 2.3, 0.4, palette::Parch3);
    taper(c, at(11, 18.5), at(19.5, 15), at(27, 4), 0.9, 0.2, palette::Parch4);
    // A collar of dark leather, a wrapped grip and a knuckle of bone.
    thickLine(c, 9.5, 18.5, 13, 22, 1.1, palette::Earth1);
    thickLine(c, 10, 22, 5.5, 26.5, 1.5, palette::Earth2);
    for (int i = 0; i < 3; ++i) {
        c.set(9 - i - i / 2, 22 + i + i / 2, palette::Earth4);
    }
    c.fillEllipse(4, 28, 2.3, 2.3, palette::Parch2);
    c.set(3, 27, palette::Parch4);
    c.outline(palette::Ink);
    return c;
}

Canvas emberStaff() {
    Canvas c(Size, Size);
    // A crooked shaft, knotted where branches were cut.
    const sf::Vector2f joints[] = {at(4, 30),  at(9, 24),  at(11, 21),
                                   at(16, 17), at(18, 13), at(22, 11)};
    for (std::size_t i = 0; i + 1 < std::size(joints); ++i) {
        thickLine(c, joints[i].x, joints[i].y, joints[i + 1].x, joints[i + 1].y, 1.6,
                  palette::Earth2);
        thickLine(c, joints[i].x - 0.8, joints[i].y - 0.8, joints[i + 1].x - 0.8,
                  joints[i + 1].y - 0.8, 0.5, palette::Earth4);
    }
    c.fillEllipse(11, 21.5, 2, 2, palette::Earth2);
    c.set(10, 20, palette::Earth4);
    c.set(17, 16, palette::Earth1);
    c.set(7, 26, palette::Earth1);
    // Two prongs of the head cupping the ember.
    taper(c, at(21, 12), at(18, 7), at(21, 3), 1.3, 0.6, palette::Earth3);
    taper(c, at(22, 11), at(28, 13), at(29, 7), 1.3, 0.6, palette::Earth2);
    c.fillEllipse(24.5, 7.5, 3.6, 3.6, palette::Orange);
    c.fillEllipse(24, 7, 2.4, 2.4, palette::Yellow);
    c.fillRect(23, 6, 2, 2, palette::Glow);
    c.outline(palette::Ink);
    // Sparks rising from the ember.
    c.set(27, 1, palette::Orange);
    c.set(30, 3, palette::Yellow);
    c.set(19, 1, palette::Orange);
    return c;
}

Canvas ironShortsword() {
    Canvas c(Size, Size);
    // The blade: a long wedge with a ridge, its upper half catching the light.
    fillPolygon(c, {at(9.5, 19.5), at(27.5, 3.5), at(12.5, 22.5)}, palette::Stone4);
    fillPolygon(c, {at(9.5, 19.5), at(27.5, 3.5), at(11, 21)}, palette::Stone6);
    c.line(12, 20, 25, 7, palette::Stone5);
    // Cross-guard, grip and pommel.
    thickLine(c, 7, 17, 15, 25, 1.2, palette::Stone3);
    c.line(7, 16, 14, 23, palette::Stone5);
    thickLine(c, 10, 22, 6, 26, 1.3, palette::Earth2);
    c.set(9, 23, palette::Earth3);
    c.set(7, 25, palette::Earth3);
    c.fillEllipse(4.5, 27.5, 2, 2, palette::Stone4);
    c.set(4, 27, palette::Stone6);
    c.outline(palette::Ink);
    return c;
}

Canvas frostWand() {
    Canvas c(Size, Size);
    // A silver rod, wound with a strip of leather at the grip.
    thickLine(c, 6, 27, 18, 15, 1.2, palette::Stone4);
    c.line(5, 26, 17, 14, palette::Stone6);
    for (int i = 0; i < 3; ++i) {
        c.set(8 + 2 * i, 24 - 2 * i, palette::Earth2);
        c.set(9 + 2 * i, 24 - 2 * i, palette::Earth2);
    }
    // The crystal: six-sided, its lit faces pale.
    fillPolygon(c, {at(16, 16), at(19, 11), at(26, 4), at(23, 12), at(20, 18)}, palette::Blue1);
    fillPolygon(c, {at(16, 16), at(19, 11), at(26, 4), at(20, 14)}, palette::Blue2);
    fillPolygon(c, {at(17.5, 13.5), at(19.5, 10.5), at(26, 4), at(19.5, 12.5)}, palette::Blue3);
    c.fillRect(15, 16, 4, 2, palette::Stone5);
    c.outline(palette::Ink);
    glint(c, 25, 3, palette::Parch4, palette::Blue3);
    glint(c, 28, 9, palette::Parch4, palette::Blue3);
    c.set(22, 8, palette::Parch4);
    return c;
}

Canvas stonebreakerMaul() {
    Canvas c(Size, Size);
    thickLine(c, 5, 28, 19, 13, 1.9, palette::Earth2);
    thickLine(c, 4, 27, 18, 12, 0.6, palette::Earth4);
    for (int i = 0; i < 3; ++i) {
        c.line(5 + 2 * i, 25 - 2 * i, 7 + 2 * i, 27 - 2 * i, palette::Earth1);
    }
    // The head: a block of stone across the haft, its top lit, its end chipped.
    const std::vector<sf::Vector2f> head = {at(11, 6), at(17, 0.5), at(30, 12.5), at(24, 18)};
    fillPolygon(c, head, palette::Stone3);
    fillPolygon(c, {at(11, 6), at(17, 0.5), at(24, 7), at(18, 12.5)}, palette::Stone4);
    fillPolygon(c, {at(24, 18), at(30, 12.5), at(27, 10), at(21, 15.5)}, palette::Earth2);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            if (c.get(x, y).a != 0 && y < 19 && x > 10 && noise::chance(x, y, 501, 14)) {
                c.set(x, y, noise::chance(x, y, 502, 50) ? palette::Earth3 : palette::Stone2);
            }
        }
    }
    c.line(12, 6, 17, 1, palette::Stone5);
    c.set(29, 12, palette::Clear);
    c.set(17, 1, palette::Clear);
    c.outline(palette::Ink);
    return c;
}

// ---- Armour ---------------------------------------------------------------------------

// A sleeveless vest from the front, neck open; `body` fills it, the rest is
// the caller's.
void vestShape(Canvas& c, sf::Color body) {
    fillPolygon(c, {at(7, 7), at(12, 4), at(20, 4), at(25, 7), at(26, 28), at(6, 28)}, body);
    c.fillEllipse(4.5, 13, 3.5, 6, palette::Clear);
    c.fillEllipse(27.5, 13, 3.5, 6, palette::Clear);
    fillPolygon(c, {at(12.5, 3.5), at(19.5, 3.5), at(16, 12)}, palette::Clear);
}

Canvas paddedJerkin() {
    Canvas c(Size, Size);
    vestShape(c, palette::Earth3);
    // Quilting: rows of padded diamonds, each lit on its upper left.
    Canvas quilt(Size, Size);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            if (c.get(x, y).a == 0) {
                continue;
            }
            const int u = (x + y) % 6;
            const int v = (x - y + 60) % 6;
            if (u == 0 || v == 0) {
                quilt.set(x, y, palette::Earth1);
            } else if (u == 1 || v == 1) {
                quilt.set(x, y, palette::Earth4);
            }
        }
    }
    c.draw(quilt, 0, 0);
    // The front opening, laced, and a hem.
    c.fillRect(15, 12, 2, 16, palette::Earth2);
    for (int y = 14; y < 27; y += 4) {
        c.set(15, y, palette::Parch2);
        c.set(16, y + 1, palette::Parch2);
    }
    c.fillRect(6, 26, 21, 2, palette::Earth2);
    c.fillRect(6, 26, 21, 1, palette::Earth4);
    c.outline(palette::Ink);
    return c;
}

// A web spun over the robe: threads from the chest and rings across them.
void webPattern(Canvas& c, int cx, int cy) {
    Canvas web(Size, Size);
    for (int k = 0; k < 8; ++k) {
        const double angle = 0.3 + k * 0.785;
        web.line(cx, cy, cx + static_cast<int>(std::lround(std::cos(angle) * 14)),
                 cy + static_cast<int>(std::lround(std::sin(angle) * 14)), palette::Stone5);
    }
    for (const double r : {4.0, 8.5}) {
        for (int k = 0; k < 64; ++k) {
            const double angle = k * 0.098;
            web.set(cx + static_cast<int>(std::lround(std::cos(angle) * r)),
                    cy + static_cast<int>(std::lround(std::sin(angle) * r * 0.9)), palette::Stone5);
        }
    }
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            if (web.get(x, y).a != 0 && c.get(x, y) == palette::Stone6) {
                c.set(x, y, palette::Stone5);
            }
        }
    }
}

Canvas spidersilkRobe() {
    Canvas c(Size, Size);
    // Wide sleeves, and a long robe widening to the hem.
    fillPolygon(c, {at(10, 5), at(3, 14), at(4, 19), at(10, 16)}, palette::Stone5);
    fillPolygon(c, {at(22, 5), at(29, 14), at(28, 19), at(22, 16)}, palette::Stone5);
    fillPolygon(c, {at(10, 4), at(22, 4), at(26, 30), at(6, 30)}, palette::Stone6);
    fillPolygon(c, {at(18, 4), at(22, 4), at(26, 30), at(20, 30)}, palette::Stone5);
    webPattern(c, 13, 15);
    // A deep neck, and a violet sash.
    fillPolygon(c, {at(12.5, 3.5), at(19.5, 3.5), at(16, 11)}, palette::Purple0);
    c.fillRect(8, 17, 16, 2, palette::Purple1);
    c.fillRect(8, 17, 16, 1, palette::Purple2);
    c.fillRect(14, 19, 2, 6, palette::Purple1);
    c.set(3, 18, palette::Stone4);
    c.set(28, 18, palette::Stone4);
    c.outline(palette::Ink);
    return c;
}

Canvas wardensPlate() {
    Canvas c(Size, Size);
    // Breastplate with a ridge down the middle, and two plates below it.
    fillPolygon(c, {at(8, 6), at(24, 6), at(25, 21), at(16, 25), at(7, 21)}, palette::Stone3);
    fillPolygon(c, {at(8, 6), at(16, 6), at(16, 25), at(7, 21)}, palette::Stone4);
    c.line(16, 7, 16, 24, palette::Stone5);
    c.fillRect(8, 23, 16, 3, palette::Stone2);
    c.fillRect(8, 23, 16, 1, palette::Stone4);
    c.fillRect(9, 27, 14, 3, palette::Stone2);
    c.fillRect(9, 27, 14, 1, palette::Stone3);
    fillPolygon(c, {at(12, 5.5), at(20, 5.5), at(16, 10)}, palette::Stone1);
    // Rounded pauldrons over the shoulders.
    for (const int side : {-1, 1}) {
        const double cx = 16 + side * 10.5;
        c.fillEllipse(cx, 9.5, 5.5, 4.5, palette::Stone2);
        c.fillEllipse(cx - 0.8, 8.5, 4.2, 3.2, palette::Stone4);
        c.fillRect(static_cast<int>(cx) - 4, 11, 9, 1, palette::Stone1);
    }
    // Rivets grown over with moss.
    const int rivets[][2] = {{5, 9},  {26, 9},  {10, 8},  {21, 8},
                             {9, 19}, {22, 19}, {10, 24}, {21, 24}};
    for (const auto& r : rivets) {
        c.set(r[0], r[1], palette::Green2);
        c.set(r[0] + 1, r[1], palette::Green1);
    }
    c.outline(palette::Ink);
    return c;
}

// ---- Helms ----------------------------------------------------------------------------

Canvas leatherCap() {
    Canvas c(Size, Size);
    c.fillEllipse(16, 20, 12, 13, palette::Earth3);
    c.fillEllipse(13.5, 16, 7, 8, palette::Earth4);
    c.fillEllipse(21, 20, 5, 9, palette::Earth2);
    c.fillRect(0, 22, Size, Size, palette::Clear);
    // Seams over the crown, and the turned-up band.
    c.line(16, 8, 16, 21, palette::Earth2);
    c.line(10, 11, 8, 21, palette::Earth2);
    c.line(22, 11, 24, 21, palette::Earth1);
    c.fillRect(3, 20, 26, 5, palette::Earth2);
    c.fillRect(3, 20, 26, 1, palette::Earth4);
    c.fillRect(3, 24, 26, 1, palette::Earth1);
    for (int x = 5; x < 28; x += 3) {
        c.set(x, 22, palette::Earth4);
    }
    c.fillRect(15, 6, 3, 2, palette::Earth2);
    c.set(15, 6, palette::Earth4);
    c.outline(palette::Ink);
    return c;
}

Canvas circletOfFocus() {
    Canvas c(Size, Size);
    // A thin silver band seen from a little above: the far side darker.
    c.fillEllipse(16, 17, 13, 7, palette::Stone4);
    c.fillEllipse(16, 16.5, 11, 5, palette::Clear);
    for (int y = 18; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            if (c.get(x, y) == palette::Stone4) {
                c.set(x, y, y < 21 ? palette::Stone5 : palette::Stone6);
            }
        }
    }
    // A peak at the front holding the gem.
    fillPolygon(c, {at(12, 22), at(16, 14), at(20, 22)}, palette::Stone5);
    fillPolygon(c, {at(13.5, 20), at(16, 15.5), at(18.5, 20), at(16, 24)}, palette::Blue1);
    fillPolygon(c, {at(13.5, 20), at(16, 15.5), at(16, 20)}, palette::Blue2);
    c.set(15, 18, palette::Blue3);
    c.outline(palette::Ink);
    glint(c, 15, 17, palette::Parch4, palette::Blue3);
    return c;
}

Canvas hornedHelm() {
    Canvas c(Size, Size);
    // Horns of bone curving out and up.
    taper(c, at(9, 16), at(1, 16), at(3, 3), 2.4, 0.5, palette::Parch1);
    taper(c, at(23, 16), at(31, 16), at(29, 3), 2.4, 0.5, palette::Parch1);
    taper(c, at(8.5, 15), at(1.5, 15), at(3, 3.5), 1.2, 0.3, palette::Parch3);
    taper(c, at(22.5, 15), at(29.5, 15), at(29, 3.5), 1.2, 0.3, palette::Parch3);
    // The dark iron bowl, a brow band with rivets, and a nose guard.
    c.fillEllipse(16, 19, 9, 10, palette::Stone2);
    c.fillEllipse(14, 16, 5, 6, palette::Stone3);
    c.fillRect(0, 25, Size, Size, palette::Clear);
    c.fillRect(7, 20, 18, 4, palette::Stone1);
    c.fillRect(7, 20, 18, 1, palette::Stone3);
    for (int x = 9; x < 24; x += 4) {
        c.set(x, 22, palette::Stone4);
    }
    c.fillRect(15, 20, 3, 9, palette::Stone2);
    c.fillRect(15, 20, 1, 9, palette::Stone4);
    c.fillRect(7, 24, 4, 5, palette::Stone1);
    c.fillRect(21, 24, 4, 5, palette::Stone1);
    c.outline(palette::Ink);
    return c;
}

// ---- Charms ---------------------------------------------------------------------------

// The cord a charm hangs from, out of the top corners of the cell.
void hangingCord(Canvas& c, int bottom, sf::Color a, sf::Color b) {
    cord(c, 7, 0, 15, bottom, a, b);
    cord(c, 24, 0, 16, bottom, a, b);
}

Canvas healersCharm() {
    Canvas c(Size, Size);
    hangingCord(c, 10, palette::Earth3, palette::Earth2);
    c.fillRect(15, 10, 2, 3, palette::Earth2);
    // A leaf: where two circles overlap, with its veins.
    Canvas leaf(Size, Size);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const double px = x + 0.5;
            const double py = y + 0.5;
            const double a = (px - 13.0) * (px - 13.0) + (py - 21.5) * (py - 21.5);
            const double b = (px - 19.5) * (px - 19.5) + (py - 20.5) * (py - 20.5);
            if (a < 72.0 && b < 72.0) {
                leaf.set(x, y, px < 16.5 ? palette::Green2 : palette::Green1);
            }
        }
    }
    leaf.line(16, 13, 16, 29, palette::Green0);
    for (int i = 0; i < 3; ++i) {
        leaf.line(16, 17 + 4 * i, 13, 15 + 4 * i, palette::Green1);
        leaf.line(16, 17 + 4 * i, 19, 15 + 4 * i, palette::Green0);
    }
    c.draw(leaf, 0, 0);
    c.outline(palette::Ink);
    // A gleam of the healing in it.
    glint(c, 12, 18, palette::Glow, palette::Green2);
    return c;
}

Canvas sporewardAmulet() {
    Canvas c(Size, Size);
    hangingCord(c, 10, palette::Earth3, palette::Earth1);
    // A drop of amber, a gold cap at its top.
    c.fillEllipse(16, 21, 7, 7, palette::Orange);
    fillPolygon(c, {at(16, 10), at(22.5, 18.5), at(9.5, 18.5)}, palette::Orange);
    c.fillEllipse(14.5, 19.5, 4.8, 5, palette::Yellow);
    fillPolygon(c, {at(16, 12), at(18, 17), at(11, 17)}, palette::Yellow);
    c.fillEllipse(19.5, 25, 2.6, 2, palette::Red2);
    c.fillRect(14, 10, 4, 2, palette::Parch1);
    c.fillRect(14, 10, 2, 1, palette::Glow);
    c.set(12, 16, palette::Glow);
    c.set(12, 17, palette::Glow);
    // The spore inside, glowing as the sporelings' do.
    c.fillRect(15, 20, 2, 2, palette::Blue3);
    c.set(15, 20, palette::Glow);
    c.set(14, 21, palette::Blue2);
    c.set(17, 20, palette::Blue2);
    c.set(16, 22, palette::Blue2);
    c.outline(palette::Ink);
    return c;
}

Canvas heartOfTheDeep() {
    Canvas c(Size, Size);
    hangingCord(c, 11, palette::Stone5, palette::Stone3);
    // A heart cut from a red crystal, its facets lit from the upper left.
    const std::vector<sf::Vector2f> heart = {at(16, 13), at(21, 10), at(27, 12), at(27, 18),
                                             at(16, 30), at(5, 18),  at(5, 12),  at(11, 10)};
    for (std::size_t i = 0; i < heart.size(); ++i) {
        const std::size_t next = (i + 1) % heart.size();
        const sf::Color facet =
            i < 2 || i == 7 ? palette::Red2
                            : (i < 4 ? palette::Red1 : (i < 5 ? palette::Red0 : palette::Red1));
        fillPolygon(c, {at(16, 18), heart[i], heart[next]}, facet);
    }
    fillPolygon(c, {at(16, 18), at(5, 18), at(5, 12)}, palette::Red2);
    fillPolygon(c, {at(16, 18), at(27, 18), at(16, 30)}, palette::Red0);
    c.fillRect(15, 11, 2, 2, palette::Stone5);
    c.outline(palette::Ink);
    glint(c, 9, 13, palette::Parch4, palette::Red2);
    return c;
}

// ---- Rings ----------------------------------------------------------------------------

// A band seen from a little above, lit from the upper left: `ramp` dark to light.
void band(Canvas& c, double cx, double cy, double rx, double ry, double thickness,
          const std::vector<sf::Color>& ramp) {
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const double dx = (x + 0.5 - cx) / rx;
            const double dy = (y + 0.5 - cy) / ry;
            const double ix = (x + 0.5 - cx) / (rx - thickness);
            const double iy = (y + 0.5 - cy + thickness * 0.45) / (ry - thickness);
            if (dx * dx + dy * dy > 1.0 || ix * ix + iy * iy < 1.0) {
                continue;
            }
            // The near side faces the light less than the far side's inner face.
            double light = -0.6 * dx - 0.5 * dy;
            if (ix * ix + iy * iy < 1.6 && dy < 0) {
                light = 0.2 * dx + 0.5 * -dy - 0.4;
            }
            const int levels = static_cast<int>(ramp.size());
            int index = static_cast<int>(std::floor((light + 1.0) / 2.0 * levels));
            index = std::clamp(index, 0, levels - 1);
            c.set(x, y, ramp[static_cast<std::size_t>(index)]);
        }
    }
}

Canvas stoneRing() {
    Canvas c(Size, Size);
    band(c, 16, 18, 12, 10, 4.5,
         {palette::Stone2, palette::Stone3, palette::Stone4, palette::Stone5});
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            if (c.get(x, y).a != 0 && noise::chance(x, y, 511, 12)) {
                c.set(x, y, palette::Stone3);
            }
        }
    }
    c.outline(palette::Ink);
    return c;
}

Canvas ringOfHaste() {
    Canvas c(Size, Size);
    band(c, 14, 21, 10, 8, 2.8,
         {palette::Orange, palette::Orange, palette::Yellow, palette::Yellow, palette::Glow});
    c.outline(palette::Ink);
    // A small white wing on the band's shoulder: three feathers fanned back,
    // each outlined so that they stay apart.
    const double tips[][3] = {{30, 13, 1.6}, {31, 7.5, 1.9}, {28.5, 2, 2.1}};
    for (const auto& tip : tips) {
        Canvas feather(Size, Size);
        taper(feather, at(20, 15), at(tip[0] - 4, tip[1] + 2), at(tip[0], tip[1]), tip[2], 0.6,
              palette::Parch2);
        taper(feather, at(19.5, 14.5), at(tip[0] - 4.5, tip[1] + 1.5), at(tip[0] - 0.5, tip[1]),
              tip[2] - 0.7, 0.3, palette::Parch4);
        feather.outline(palette::Ink);
        c.draw(feather, 0, 0);
    }
    return c;
}

Canvas stormRing() {
    Canvas c(Size, Size);
    band(c, 16, 21, 10, 8, 3.0,
         {palette::Stone0, palette::Stone1, palette::Stone2, palette::Stone3});
    // The setting and its crackling stone.
    c.fillRect(12, 12, 8, 4, palette::Stone2);
    c.fillEllipse(16, 10, 5, 5, palette::Blue1);
    c.fillEllipse(15.5, 9.5, 3.5, 3.5, palette::Blue2);
    c.fillEllipse(15, 9, 2, 2, palette::Blue3);
    c.set(15, 8, palette::Parch4);
    c.outline(palette::Ink);
    // Sparks leaping off it, not outlined: they are light.
    const int zig[][4] = {{21, 8, 24, 6}, {24, 6, 23, 4}, {23, 4, 27, 2},
                          {10, 7, 8, 5},  {8, 5, 9, 3},   {9, 3, 5, 1}};
    for (const auto& z : zig) {
        c.line(z[0], z[1], z[2], z[3], palette::Blue3);
    }
    c.set(27, 2, palette::Parch4);
    c.set(5, 1, palette::Parch4);
    c.set(25, 13, palette::Blue3);
    return c;
}

} // namespace

Canvas icon(int id) {
    using Draw = Canvas (*)();
    static const Draw icons[] = {fangKnife,        emberStaff,     ironShortsword, frostWand,
                                 stonebreakerMaul, paddedJerkin,   spidersilkRobe, wardensPlate,
                                 leatherCap,       circletOfFocus, hornedHelm,     healersCharm,
                                 sporewardAmulet,  heartOfTheDeep, stoneRing,      ringOfHaste,
                                 stormRing};
    if (id < layouts::FirstItemId || id > layouts::LastItemId) {
        throw std::out_of_range("no item icon " + std::to_string(id));
    }
    return icons[id - layouts::FirstItemId]();
}

Canvas emptySlot(int slot) {
    // Each slot shows the shape of a plain piece that fits it, washed over
    // the panel in a faint earth tone, its rim a little stronger.
    static const int shapeOf[] = {3, 6, 9, 13, 15};
    if (slot < 0 || slot >= layouts::SlotCount) {
        throw std::out_of_range("no equipment slot " + std::to_string(slot));
    }
    const Canvas piece = icon(shapeOf[slot]);
    sf::Color inside = palette::Earth3;
    sf::Color rim = palette::Earth3;
    inside.a = 64;
    rim.a = 112;
    Canvas faint(Size, Size);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const sf::Color colour = piece.get(x, y);
            if (colour.a != 0) {
                faint.set(x, y, colour == palette::Ink ? rim : inside);
            }
        }
    }
    return faint;
}

Canvas itemSheet() {
    Canvas sheet(layouts::ItemIconsPerRow * Size, layouts::ItemIconRows * Size);
    const auto place = [&](const Canvas& picture, int cell) {
        sheet.draw(picture, cell % layouts::ItemIconsPerRow * Size,
                   cell / layouts::ItemIconsPerRow * Size);
    };
    for (int id = layouts::FirstItemId; id <= layouts::LastItemId; ++id) {
        place(icon(id), id);
    }
    for (int slot = 0; slot < layouts::SlotCount; ++slot) {
        place(emptySlot(slot), layouts::EmptySlotCell + slot);
    }
    return sheet;
}

} // namespace art::items
