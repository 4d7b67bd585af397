/*
 * Paints small pixel pictures in code, one function for each, on a canvas made afresh in every
 * call. Broad shapes go down first, shading and highlights over them, and the ink outline comes
 * last so that it goes round the finished silhouette. The functions share no mutable state, so
 * they can be called in any order.
 */
#include "Icons.h"

#include "Palette.h"
#include "Shapes.h"

#include <cmath>
#include <vector>

namespace art::icons {

namespace {

using shapes::fillPolygon;

// Computed doubles can go into the brace lists below through this cast; a bare double to float
// narrowing there would not compile.
sf::Vector2f at(double x, double y) {
    return sf::Vector2f(static_cast<float>(x), static_cast<float>(y));
}

// A heater shield; the magic one is violet with a star.
Canvas shieldIcon(bool magic) {
    Canvas icon(16, 16);
    // Only the tones and the emblem depend on the flag, so a change to the silhouette alters both
    // shields.
    const sf::Color rim = magic ? palette::Purple2 : palette::Stone5;
    const sf::Color face = magic ? palette::Purple1 : palette::Stone4;
    const sf::Color dark = magic ? palette::Purple0 : palette::Stone3;
    icon.fillRect(2, 1, 12, 8, rim);
    // The point starts at y 8.5, inside the rectangle that ends at 9, so no seam opens between
    // them.
    fillPolygon(icon, {at(2, 8.5), at(14, 8.5), at(8, 15.5)}, rim);
    icon.fillRect(3, 2, 10, 7, face);
    fillPolygon(icon, {at(3, 8.5), at(13, 8.5), at(8, 14)}, face);
    icon.fillRect(8, 2, 5, 7, dark);
    fillPolygon(icon, {at(8, 8.5), at(13, 8.5), at(8, 14)}, dark);
    if (magic) {
        icon.fillRect(7, 4, 2, 6, palette::Blue3);
        icon.fillRect(5, 6, 6, 2, palette::Blue3);
        icon.set(7, 6, palette::Glow);
    } else {
        icon.fillRect(7, 2, 2, 11, palette::Yellow);
        icon.fillRect(3, 5, 10, 2, palette::Yellow);
        // Shades the right column of the upright, starting just under the crossbar's rows 5 and 6.
        icon.fillRect(8, 7, 1, 6, palette::Orange);
    }
    icon.outline(palette::Ink);
    return icon;
}

} // namespace

Canvas health() {
    // One character is one pixel, so every row must stay 16 long.
    Canvas icon = fromRows({"................", //
                            "................", //
                            "...zzz....zzz...", //
                            "..zWzzz..zzzzy..", //
                            ".zWzzzzzzzzzzzy.", //
                            ".zzzzzzzzzzzzzy.", //
                            ".zzzzzzzzzzzzyy.", //
                            "..zzzzzzzzzzyy..", //
                            "...zzzzzzzzyy...", //
                            "....zzzzzzyy....", //
                            ".....zzzzyy.....", //
                            "......zzyy......", //
                            ".......yy.......", //
                            "................", //
                            "................", //
                            "................"},
                           shapes::legend());
    icon.outline(palette::Ink);
    return icon;
}

Canvas strength() {
    Canvas icon(16, 16);
    icon.line(5, 10, 13, 2, palette::Stone6);
    icon.line(6, 10, 13, 3, palette::Stone4);
    icon.line(5, 9, 12, 2, palette::Stone6);
    // Painted after the blade, so that the guard covers its lower end at (5, 10).
    icon.line(2, 8, 7, 13, palette::Yellow);
    icon.line(3, 8, 7, 12, palette::Orange);
    icon.line(4, 11, 2, 13, palette::Earth3);
    icon.fillRect(1, 13, 2, 2, palette::Yellow);
    icon.outline(palette::Ink);
    return icon;
}

Canvas magic() {
    Canvas icon(16, 16);
    std::vector<sf::Vector2f> points;
    for (int k = 0; k < 10; ++k) {
        const double angle = -1.5707963 + k * 0.6283185;
        // Even points are tips, odd ones notches: k = 0 gives the top tip at (8, 1.3).
        const double r = k % 2 == 0 ? 7.2 : 3.0;
        points.push_back(at(8 + std::cos(angle) * r, 8.5 + std::sin(angle) * r));
    }
    for (int k = 0; k < 10; ++k) {
        // The modulo closes the star by joining point 9 to point 0. Triangles 0 to 4 make the
        // lighter right half.
        fillPolygon(icon,
                    {at(8, 8.5), points[static_cast<std::size_t>(k)],
                     points[static_cast<std::size_t>((k + 1) % 10)]},
                    k < 5 ? palette::Purple2 : palette::Purple1);
    }
    icon.fillRect(7, 6, 2, 3, palette::Blue3);
    icon.set(7, 7, palette::Glow);
    icon.outline(palette::Ink);
    return icon;
}

Canvas speed() {
    Canvas icon(16, 16);
    fillPolygon(icon, {at(8, 0.5), at(13, 0.5), at(9.5, 7), at(4.5, 7)}, palette::Yellow);
    // Overlaps the upper half by half a pixel to keep the bolt whole.
    fillPolygon(icon, {at(5.5, 6.5), at(12.5, 6.5), at(5, 15.5), at(6.5, 9.5)}, palette::Yellow);
    fillPolygon(icon, {at(9.5, 7), at(12.5, 6.5), at(5, 15.5)}, palette::Orange);
    icon.set(9, 1, palette::Glow);
    icon.set(8, 2, palette::Glow);
    icon.outline(palette::Ink);
    return icon;
}

Canvas mana() {
    Canvas icon(16, 16);
    icon.fillEllipse(8, 10, 5, 5, palette::Blue1);
    // At y 8.5 the circle spans about 3.2 to 12.8, so this base meets its sides almost flush.
    fillPolygon(icon, {at(8, 0.5), at(12.6, 8.5), at(3.4, 8.5)}, palette::Blue1);
    icon.fillEllipse(7.5, 9.5, 4, 4, palette::Blue2);
    fillPolygon(icon, {at(7.5, 2.5), at(10.5, 8), at(4.5, 8)}, palette::Blue2);
    icon.fillRect(5, 8, 2, 3, palette::Blue3);
    icon.set(6, 6, palette::Blue3);
    icon.outline(palette::Ink);
    return icon;
}

Canvas defense() {
    return shieldIcon(false);
}

Canvas magicDefense() {
    return shieldIcon(true);
}

} // namespace art::icons
