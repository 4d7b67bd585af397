/*
 * Paints the things that hang on a wall, each on a clear canvas two squares high, so that the wall
 * shows wherever nothing is drawn. Where a picture has a glow or moss, the solid parts are drawn
 * and outlined on a second canvas and then laid over or under it, which keeps ink away from the
 * soft parts. Shapes are often made by painting a smaller one over a larger one, so the order of
 * the calls matters.
 */
#include "PropTiles.h"

#include "Noise.h"
#include "Palette.h"
#include "Shapes.h"

#include <cmath>

// Wall hangings: 32 by 64, over both rows of a wall face.
namespace art::props {

namespace {

constexpr int Size = 32;

void chain(Canvas& canvas, int x, int top, int bottom) {
    // The wall bracket takes the rows from top - 2 to top, so `top` must be at least 2 to keep it
    // inside the picture.
    canvas.fillRect(x - 1, top - 2, 3, 3, palette::Stone4);
    canvas.set(x - 1, top - 2, palette::Stone5);
    // The body moves y on, by 4 for a link seen from the front and by 2 for one seen from the
    // side. With top 4 and bottom 38 the links start at 5, 9, 11, 15 and so on.
    for (int y = top + 1, k = 0; y < bottom; ++k) {
        if (k % 2 == 0) {
            canvas.fillRect(x - 1, y, 3, 4, palette::Stone4);
            canvas.fillRect(x - 1, y, 1, 4, palette::Stone5);
            // Clears the middle of the link, so a chain needs a canvas with nothing behind it.
            canvas.fillRect(x, y + 1, 1, 2, palette::Clear);
            y += 4;
        } else {
            canvas.fillRect(x, y, 1, 2, palette::Stone3);
            y += 2;
        }
    }
    // An open shackle at the end.
    canvas.fillRect(x - 3, bottom, 7, 2, palette::Stone4);
    // Two prongs with a gap between them leave the shackle open. It is drawn after the links
    // because the last one can run past `bottom`: in the example above it covers rows 35 to 38.
    canvas.fillRect(x - 3, bottom + 2, 2, 3, palette::Stone4);
    canvas.fillRect(x + 2, bottom + 2, 2, 3, palette::Stone3);
    canvas.fillRect(x - 3, bottom, 7, 1, palette::Stone5);
}

} // namespace

Canvas torch() {
    Canvas result(Size, 2 * Size);
    // Warm light on the wall around the flame, in hard-edged rings.
    result.blendEllipse(16, 25, 14, 14, sf::Color(236, 122, 36, 28));
    // The inner ring lies on top of the outer one, so the light is strongest near the flame.
    result.blendEllipse(16, 25, 9, 10, sf::Color(248, 196, 64, 36));
    Canvas holder(Size, 2 * Size);
    holder.fillRect(14, 39, 4, 8, palette::Stone2);
    holder.fillRect(14, 39, 1, 8, palette::Stone4);
    holder.fillRect(15, 37, 2, 3, palette::Stone3);
    holder.fillRect(15, 28, 2, 10, palette::Earth3);
    holder.fillRect(16, 28, 1, 10, palette::Earth1);
    holder.fillRect(12, 31, 8, 3, palette::Stone3);
    holder.fillRect(12, 31, 8, 1, palette::Stone5);
    holder.set(15, 43, palette::Stone5);
    // Only the holder gets an outline; the flame is drawn later, without one, and covers the top
    // of the stick.
    holder.outline(palette::Ink);
    result.draw(holder, 0, 0);
    Canvas flame(Size, 2 * Size);
    // Each colour is smaller than the one before and leaves a rim of it showing. The ellipse gives
    // the round foot of the flame, the triangle its tip.
    flame.fillEllipse(16, 25, 5, 5.5, palette::Red2);
    shapes::fillPolygon(flame, {{11.5f, 24}, {20.5f, 24}, {17, 13}}, palette::Red2);
    flame.fillEllipse(16, 25.5, 4, 4.5, palette::Orange);
    shapes::fillPolygon(flame, {{12.5f, 25}, {19.5f, 25}, {16.5f, 16}}, palette::Orange);
    flame.fillEllipse(16, 26.5, 2.5, 3, palette::Yellow);
    flame.fillEllipse(15.5, 27.5, 1.2, 1.6, palette::Glow);
    // Two loose sparks beside the tip.
    flame.set(19, 16, palette::Orange);
    flame.set(13, 19, palette::Red2);
    result.draw(flame, 0, 0);
    return result;
}

Canvas chains() {
    Canvas result(Size, 2 * Size);
    // The lengths differ so that the pair does not look mirrored.
    chain(result, 9, 4, 38);
    chain(result, 22, 4, 46);
    result.outline(palette::Ink);
    return result;
}

Canvas rune() {
    Canvas result(Size, 2 * Size);
    result.blendEllipse(16, 32, 15, 15, sf::Color(90, 160, 224, 30));
    result.blendEllipse(16, 32, 12.5, 12.5, sf::Color(90, 160, 224, 34));
    Canvas glyph(Size, 2 * Size);
    // Four discs, from large to small, leave three rings: light blue from 11 to 9.6, stone to 8.2
    // and dark blue to 7.2. The last one clears the middle, which would wipe out the glow if it
    // were done on `result`.
    glyph.fillEllipse(16, 32, 11, 11, palette::Blue2);
    glyph.fillEllipse(16, 32, 9.6, 9.6, palette::Stone1);
    glyph.fillEllipse(16, 32, 8.2, 8.2, palette::Blue1);
    glyph.fillEllipse(16, 32, 7.2, 7.2, palette::Clear);
    // Eight marks, 45 degrees apart, in the middle of the outer ring. Rounding down keeps opposite
    // marks even: 16 + 10.2 gives column 26 and 16 - 10.2 gives column 5, each ten columns clear
    // of the centre line.
    for (int k = 0; k < 8; ++k) {
        const double angle = k * 0.7853981634;
        const int x = static_cast<int>(std::floor(16 + std::cos(angle) * 10.2));
        const int y = static_cast<int>(std::floor(32 + std::sin(angle) * 10.2));
        glyph.set(x, y, palette::Blue3);
    }
    // An eye in a triangle at the centre.
    shapes::fillPolygon(glyph, {{16, 25}, {22.5f, 37}, {9.5f, 37}}, palette::Blue2);
    // The smaller triangle in stone leaves only a blue border of the larger one.
    shapes::fillPolygon(glyph, {{16, 28}, {20.5f, 35.5f}, {11.5f, 35.5f}}, palette::Stone1);
    glyph.fillEllipse(16, 32.5, 2.6, 1.6, palette::Blue3);
    glyph.set(15, 32, palette::Glow);
    glyph.set(16, 32, palette::Ink);
    glyph.outline(palette::Ink);
    result.draw(glyph, 0, 0);
    return result;
}

Canvas roots() {
    Canvas result(Size, 2 * Size);
    Canvas strands(Size, 2 * Size);
    // `sway` is how many pixels the root swings to each side, and `phase` shifts the wave so that
    // the roots do not bend in step.
    struct Root {
        double x;
        int length;
        double sway;
        double phase;
    };
    const Root list[] = {
        {6, 34, 1.6, 0.0}, {12, 49, 2.0, 1.7}, {20, 30, 1.3, 3.1}, {26, 43, 1.8, 4.4}};
    for (const Root& root : list) {
        for (int y = 2; y < root.length; ++y) {
            // One full bend takes about 29 rows.
            const double x = root.x + std::sin(y * 0.22 + root.phase) * root.sway;
            const int px = static_cast<int>(std::floor(x));
            strands.set(px, y, palette::Earth3);
            // The root is two pixels wide for the upper three fifths and one below, so it tapers:
            // at length 34 the second pixel ends at row 20.
            if (y < root.length * 0.6) {
                strands.set(px + 1, y, palette::Earth2);
            }
        }
    }
    strands.outline(palette::Ink);
    result.draw(strands, 0, 0);
    // A beard of moss along the top of the face.
    for (int x = 1; x < 31; ++x) {
        // The moss is 2 to 5 rows deep, with a dark row below that. It therefore covers at least
        // rows 0 to 2 and hides where the roots begin, at row 2, which is why it is drawn after
        // them.
        const int depth = 2 + static_cast<int>(noise::hash(x, 0, 97) % 4u);
        for (int y = 0; y < depth; ++y) {
            const bool light = y == 0 || noise::chance(x, y, 98, 25);
            result.set(x, y, light ? palette::Green2 : palette::Green1);
        }
        result.set(x, depth, palette::Green0);
    }
    return result;
}

Canvas banner() {
    Canvas cloth(Size, 2 * Size);
    for (int x = 8; x <= 23; ++x) {
        // The cloth hangs to a point: the middle columns end at row 49 and the outer ones at row
        // 44. Some columns lose two more rows, which frays the hem.
        const int bottom =
            49 - static_cast<int>(std::abs(x - 15.5) * 0.7) - (noise::chance(x, 0, 99, 35) ? 2 : 0);
        for (int y = 7; y <= bottom; ++y) {
            sf::Color colour = palette::Red1;
            // Light and dark columns stand for folds, with the light coming from the left.
            if (x <= 9 || x == 13) {
                colour = palette::Red2;
            } else if (x >= 22 || x == 18) {
                colour = palette::Red0;
            }
            cloth.set(x, y, colour);
        }
    }
    Canvas emblem = shapes::skull();
    // The skull's colours are swapped for those of the banner. No new colour is also the old
    // colour of a later swap, so no pixel changes twice.
    emblem.recolour(palette::Parch4, palette::Yellow);
    emblem.recolour(palette::Parch3, palette::Yellow);
    emblem.recolour(palette::Parch1, palette::Orange);
    emblem.recolour(palette::Black, palette::Red0);
    emblem.recolour(palette::Ink, palette::Red0);
    cloth.draw(emblem, 11, 20);
    // The pole fills rows 5 and 6, just above the cloth, and is wider than it on both sides. The
    // knobs go over its ends.
    cloth.fillRect(5, 5, 22, 2, palette::Stone4);
    cloth.fillRect(5, 6, 22, 1, palette::Stone2);
    cloth.fillRect(4, 4, 2, 3, palette::Yellow);
    cloth.fillRect(26, 4, 2, 3, palette::Orange);
    cloth.outline(palette::Ink);
    return cloth;
}

Canvas cobweb() {
    Canvas result(Size, 2 * Size);
    const sf::Color silk(233, 212, 168, 170);
    // Draws a quarter of a web downwards from a corner; `direction` is 1 to open it to the right
    // and -1 to the left.
    const auto web = [&](double cornerX, double cornerY, double direction, double radius) {
        const double spokes[] = {0.0, 0.4, 0.8, 1.17, 1.5708};
        for (const double a : spokes) {
            const double ex = cornerX + direction * std::cos(a) * radius;
            const double ey = cornerY + std::sin(a) * radius;
            result.line(static_cast<int>(cornerX), static_cast<int>(cornerY), static_cast<int>(ex),
                        static_cast<int>(ey), silk);
        }
        // Three rings, at 0.3, 0.55 and 0.8 of the radius; the next would be at 1.05 and is past
        // the end.
        for (double r = radius * 0.3; r <= radius; r += radius * 0.25) {
            for (std::size_t i = 0; i + 1 < std::size(spokes); ++i) {
                const double a0 = spokes[i];
                const double a1 = spokes[i + 1];
                // The middle of each strand is pulled 12 percent towards the corner, so it sags
                // between two spokes. At r 17.6 it lies at about 15.5.
                const double sag = r * 0.12;
                const double mid = (a0 + a1) / 2.0;
                const int x0 = static_cast<int>(cornerX + direction * std::cos(a0) * r);
                const int y0 = static_cast<int>(cornerY + std::sin(a0) * r);
                const int xm = static_cast<int>(cornerX + direction * std::cos(mid) * (r - sag));
                const int ym = static_cast<int>(cornerY + std::sin(mid) * (r - sag));
                const int x1 = static_cast<int>(cornerX + direction * std::cos(a1) * r);
                const int y1 = static_cast<int>(cornerY + std::sin(a1) * r);
                result.line(x0, y0, xm, ym, silk);
                result.line(xm, ym, x1, y1, silk);
            }
        }
    };
    web(0, 0, 1.0, 22);
    web(31, 0, -1.0, 12);
    result.line(21, 9, 21, 42, sf::Color(179, 169, 178, 150));
    const Canvas spider = fromRows({".K...K.", //
                                    "K.KKK.K", //
                                    ".KzKzK.", //
                                    "K.KKK.K", //
                                    ".K...K."},
                                   shapes::legend());
    // The spider is seven pixels wide, so from x 18 its middle column is 21, right under the
    // thread, which ends in row 42 where its body starts.
    result.draw(spider, 18, 42);
    return result;
}

} // namespace art::props
