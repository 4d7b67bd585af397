/*
 * Draws the floor decorations pixel by pixel, each on a transparent canvas of 32 by 32, or 32 by
 * 64 for the standing stone. A picture is built in layers from back to front: a shadow, the main
 * body, then smaller pieces. Pieces that need a line of their own are painted on a separate canvas
 * and outlined there before being merged, because Canvas::outline follows whatever is already on
 * the canvas and would otherwise run round the merged shape. Coordinates grow downwards, so a base
 * has a larger y than its tip.
 */
#include "PropTiles.h"

#include "Noise.h"
#include "Palette.h"
#include "Shapes.h"

#include <algorithm>
#include <cmath>

// Decorations on the floor.
namespace art::props {

namespace {

using shapes::dropShadow;
using shapes::litRock;
using shapes::rockRamp;

constexpr int Size = 32;

// A cone of dripstone, lit from the left, with rings of deposit.
void stalagmite(Canvas& canvas, double cx, int tip, int base, double halfBase) {
    for (int y = tip; y <= base; ++y) {
        // Runs from 0 at the tip to 1 at the base, so base must be greater than tip or this
        // divides by zero.
        const double t = static_cast<double>(y - tip) / (base - tip);
        // The 0.7 keeps the tip from vanishing, and the exponent below 1 makes the cone widen
        // fastest near the tip. With halfBase 8.5 the half width grows from 0.7 to 9.2.
        const double half = 0.7 + halfBase * std::pow(t, 0.85);
        for (int x = static_cast<int>(std::floor(cx - half)); x <= static_cast<int>(cx + half);
             ++x) {
            // Position across the row, from -1 at the left edge to 1 at the right; the bounds of
            // the loop are rounded outwards, so pixels whose centre falls outside are dropped.
            const double across = (x + 0.5 - cx) / half;
            if (std::abs(across) > 1.0) {
                continue;
            }
            int shade = across < -0.5 ? 4 : (across < 0.05 ? 3 : (across < 0.55 ? 2 : 1));
            // Darkens every sixth row, counted from the tip. For the big cone, with its tip at 2,
            // these are rows 7, 13, 19 and 25.
            if ((y - tip) % 6 == 5) {
                shade -= 1;
            }
            if (noise::chance(x, y, 81, 10)) {
                shade -= 1;
            }
            // The right edge can fall to 1 - 1 - 1 = -1, so shade is raised to 0 before the offset
            // is added. The indexes used are 3 to 7, and the ramp must have at least eight
            // entries.
            canvas.set(x, y, palette::stoneRamp[static_cast<std::size_t>(std::max(shade, 0) + 3)]);
        }
    }
}

void bone(Canvas& canvas, double x0, double y0, double x1, double y1) {
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const double length = std::sqrt(dx * dx + dy * dy);
    // A vector 1.3 long at right angles to the shaft, used to set two knobs side by side at each
    // end. For the bone from (4, 27) to (11, 28) it is about (-0.18, 1.29). The two ends must
    // differ, as length is a divisor.
    const double px = -dy / length * 1.3;
    const double py = dx / length * 1.3;
    shapes::thickLine(canvas, x0, y0, x1, y1, 1.0, palette::Parch3);
    for (const double end : {0.0, 1.0}) {
        const double ex = x0 + dx * end;
        const double ey = y0 + dy * end;
        canvas.fillEllipse(ex + px, ey + py, 1.4, 1.4, palette::Parch3);
        // With the bone running left to right, as all calls here have it, this is the upper knob,
        // and it takes the other parchment shade.
        canvas.fillEllipse(ex - px, ey - py, 1.4, 1.4, palette::Parch4);
    }
}

// A six-sided crystal leaning by `lean` pixels per pixel of height.
Canvas crystal(double bx, double by, double height, double width, double lean) {
    Canvas canvas(Size, Size);
    const double half = width / 2.0;
    // The pointed part takes 0.8 of the width, so height must be greater than that for the
    // shoulders to lie above the base.
    const double tipLength = width * 0.8;
    const auto at = [](double x, double y) {
        return sf::Vector2f(static_cast<float>(x), static_cast<float>(y));
    };
    // The shift grows with height, so a negative lean tilts to the left. For bx 16, by 28, height
    // 23, width 7 and lean 0.04 the tip is at (16.92, 5) and the shoulders are at y = 10.6, with x
    // about 13.2 and 20.2.
    const sf::Vector2f tip = at(bx + lean * height, by - height);
    const sf::Vector2f shoulderLeft =
        at(bx - half + lean * (height - tipLength), by - height + tipLength);
    const sf::Vector2f shoulderRight =
        at(bx + half + lean * (height - tipLength), by - height + tipLength);
    // The whole body goes down first in one blue; the next polygon covers the part left of the
    // line from the base's middle to the tip, which leaves two facets.
    shapes::fillPolygon(canvas,
                        {at(bx - half, by), at(bx + half, by), shoulderRight, tip, shoulderLeft},
                        palette::Blue1);
    shapes::fillPolygon(canvas, {at(bx - half, by), at(bx, by), tip, shoulderLeft}, palette::Blue2);
    canvas.line(static_cast<int>(bx - half + 1), static_cast<int>(by - 2),
                static_cast<int>(shoulderLeft.x + 1), static_cast<int>(shoulderLeft.y),
                palette::Blue3);
    // Comes last, so that the line surrounds the finished crystal and hides part of any crystal
    // behind it once merged.
    canvas.outline(palette::Ink);
    return canvas;
}

Canvas mushroom(double cx, int base, double rx, double ry, int stem) {
    Canvas canvas(Size, Size);
    // The row where cap and stem meet. With base 28 and stem 9 it is 19, and the stem fills rows
    // 19 to 28, which is why its height is stem + 1.
    const int capY = base - stem;
    const int left = static_cast<int>(std::floor(cx - 1.5));
    canvas.fillRect(left, capY, 3, stem + 1, palette::Parch3);
    canvas.fillRect(left + 2, capY, 1, stem + 1, palette::Parch1);
    // Only the upper half of the ellipse is painted, since the loop stops at its centre row. That
    // last row gets the dark underside and covers the top of the stem, so the stem has to be drawn
    // first.
    for (int y = static_cast<int>(capY - ry); y <= capY; ++y) {
        for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(cx + rx); ++x) {
            const double dx = (x + 0.5 - cx) / rx;
            const double dy = (y + 0.5 - capY) / ry;
            if (dx * dx + dy * dy > 1.0) {
                continue;
            }
            const bool lit = dx < -0.1 && dy < -0.35;
            canvas.set(x, y, y == capY ? palette::Red0 : (lit ? palette::Red2 : palette::Red1));
        }
    }
    // The three spots are placed by fractions of the radii, so they keep their places on caps of
    // any size.
    canvas.set(static_cast<int>(cx - rx * 0.4), static_cast<int>(capY - ry * 0.55),
               palette::Parch4);
    canvas.set(static_cast<int>(cx + rx * 0.35), static_cast<int>(capY - ry * 0.45),
               palette::Parch4);
    canvas.set(static_cast<int>(cx + rx * 0.05), static_cast<int>(capY - ry * 0.8),
               palette::Parch3);
    canvas.outline(palette::Ink);
    return canvas;
}

} // namespace

Canvas boulder() {
    Canvas shadow(Size, Size);
    // The shadow's centre is two pixels to the right of the rock's.
    dropShadow(shadow, 17.5, 27, 13, 4);
    Canvas rock(Size, Size);
    litRock(rock, 15.5, 17.5, 11.5, 9.5, 5, rockRamp());
    rock.line(10, 15, 13, 18, palette::Stone1);
    rock.line(13, 18, 13, 21, palette::Stone1);
    rock.line(19, 11, 21, 13, palette::Stone2);
    Canvas pebble(Size, Size);
    litRock(pebble, 26.5, 25, 3.5, 3, 6, rockRamp());
    // The pebble gets its own line here and is drawn last, so that it stands in front of the
    // boulder.
    pebble.outline(palette::Ink);
    Canvas result = shapes::onShadow(shadow, rock);
    result.draw(pebble, 0, 0);
    return result;
}

Canvas stalagmites() {
    Canvas shadow(Size, Size);
    dropShadow(shadow, 18, 28.5, 13, 3);
    Canvas big(Size, Size);
    stalagmite(big, 15.5, 2, 28, 8.5);
    Canvas small(Size, Size);
    stalagmite(small, 25.5, 16, 28, 4.5);
    stalagmite(small, 6.5, 20, 28, 3.5);
    // Both small cones share one canvas and are outlined together, then laid over the big one.
    small.outline(palette::Ink);
    Canvas result = shapes::onShadow(shadow, big);
    result.draw(small, 0, 0);
    return result;
}

Canvas bones() {
    // Nothing is drawn on this canvas, so the pile is handed to onShadow with a blank shadow.
    Canvas shadow(Size, Size);
    Canvas pile(Size, Size);
    bone(pile, 14, 23, 26, 18);
    bone(pile, 4, 27, 11, 28);
    bone(pile, 19, 26, 24, 29);
    // Drawn after the bones, so the skull covers those that pass behind it.
    pile.draw(shapes::skull(), 6, 12);
    Canvas rubble(Size, Size);
    litRock(rubble, 24.5, 11.5, 2.5, 2, 8, rockRamp());
    litRock(rubble, 4.5, 19.5, 2, 1.5, 9, rockRamp());
    rubble.outline(palette::Ink);
    Canvas result = shapes::onShadow(shadow, pile);
    result.draw(rubble, 0, 0);
    return result;
}

Canvas crystals() {
    Canvas result(Size, Size);
    dropShadow(result, 16.5, 28, 13, 3.5);
    // The order sets the depth: the two leaning crystals at the back, the tallest over them and
    // the short one in front.
    result.draw(crystal(9.5, 26, 14, 6, -0.3), 0, 0);
    result.draw(crystal(22.5, 26, 16, 6, 0.32), 0, 0);
    result.draw(crystal(16, 28, 23, 7, 0.04), 0, 0);
    result.draw(crystal(12.5, 30, 8, 5, -0.2), 0, 0);
    Canvas rubble(Size, Size);
    litRock(rubble, 24, 28.5, 3, 2.2, 11, rockRamp());
    rubble.outline(palette::Ink);
    result.draw(rubble, 0, 0);
    // Sparkles of the crystals' own light.
    for (const auto& spark : {sf::Vector2i(5, 10), sf::Vector2i(27, 7), sf::Vector2i(20, 2)}) {
        // Each sparkle is a bright pixel with four dimmer ones around it. They are set straight on
        // the result after all outlines, so they get no dark line.
        result.set(spark.x, spark.y, palette::Blue3);
        result.set(spark.x - 1, spark.y, palette::Blue1);
        result.set(spark.x + 1, spark.y, palette::Blue1);
        result.set(spark.x, spark.y - 1, palette::Blue1);
        result.set(spark.x, spark.y + 1, palette::Blue1);
    }
    return result;
}

Canvas mushrooms() {
    Canvas result(Size, Size);
    dropShadow(result, 16, 28.5, 13, 3);
    result.draw(mushroom(23.5, 27, 5.5, 4.5, 7), 0, 0);
    result.draw(mushroom(13, 28, 8.5, 6.5, 9), 0, 0);
    result.draw(mushroom(5.5, 29, 3.5, 3, 4), 0, 0);
    // Odd columns from 3 to 27 may get a blade of grass two pixels tall. It is painted after the
    // mushrooms and so replaces the feet of their stems.
    for (int x = 3; x < 29; x += 2) {
        if (noise::chance(x, 0, 91, 60)) {
            result.set(x, 29, palette::Green1);
            result.set(x, 28, noise::chance(x, 1, 91, 50) ? palette::Green2 : palette::Green1);
        }
    }
    return result;
}

// A standing stone carved with glowing runes.
Canvas standingStone() {
    Canvas result(Size, 2 * Size);
    dropShadow(result, 17, 60.5, 12, 3);
    Canvas stone(Size, 2 * Size);
    for (int y = 5; y <= 60; ++y) {
        // The sides widen evenly, from 5.5 at row 5 to 8 at row 60.
        double half = 5.5 + 2.5 * (y - 5) / 55.0;
        if (y < 12) {
            const double dy = 12 - y + 0.5;
            // Rounds the top by taking the smaller of the slope and an arc; the inner max keeps
            // the root from a negative number. At y = 6 the arc gives sqrt(42 - 38.025), about 2,
            // so four pixels are painted. At y = 5 it gives 0 and no pixel passes the test below.
            half = std::min(half, std::sqrt(std::max(0.0, 42.0 - dy * dy * 0.9)));
        }
        for (int x = static_cast<int>(std::floor(16 - half)); x <= static_cast<int>(16 + half);
             ++x) {
            const double across = (x + 0.5 - 16) / half;
            if (std::abs(across) > 1.0) {
                continue;
            }
            int shade = across < -0.45 ? 6 : (across < 0.2 ? 5 : (across < 0.7 ? 4 : 3));
            if (y < 9 && across < 0.3) {
                shade += 1;
            }
            if (noise::chance(x, y, 95, 9)) {
                shade -= 1;
            }
            // No clamp is needed here: the lightest case is 6 + 1 = 7 and the darkest 3 - 1 = 2.
            stone.set(x, y, palette::stoneRamp[static_cast<std::size_t>(shade)]);
        }
    }
    stone.line(20, 8, 22, 14, palette::Stone2);
    stone.line(11, 47, 13, 53, palette::Stone2);
    // Runes that glow from within.
    const char* runes[4][5] = {{"#...#", "##.##", "#.#.#", "#...#", "#...#"},
                               {"..#..", ".#.#.", "#...#", ".#.#.", "..#.."},
                               {"####.", "#....", "###..", "#....", "#...."},
                               {"#.#.#", ".###.", "..#..", "..#..", "..#.."}};
    for (int r = 0; r < 4; ++r) {
        // The runes start at rows 15, 25, 35 and 45, with five blank rows between them.
        const int top = 15 + r * 10;
        for (int j = 0; j < 5; ++j) {
            for (int i = 0; i < 5; ++i) {
                if (runes[r][j][i] == '#') {
                    // Every third diagonal takes the lighter blue, which breaks up the strokes.
                    // Columns 14 to 18 lie well inside the stone at these rows.
                    stone.set(14 + i, top + j, (i + j) % 3 == 0 ? palette::Blue3 : palette::Blue2);
                }
            }
        }
    }
    // The runes must be in place by now, but the rubble must not: it gets its own line and is
    // drawn in front of the foot.
    stone.outline(palette::Ink);
    result.draw(stone, 0, 0);
    Canvas rubble(Size, 2 * Size);
    litRock(rubble, 7.5, 59.5, 3, 2.3, 12, rockRamp());
    litRock(rubble, 25, 60, 3.5, 2.5, 13, rockRamp());
    rubble.outline(palette::Ink);
    result.draw(rubble, 0, 0);
    return result;
}

} // namespace art::props
