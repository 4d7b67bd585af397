/*
 * Paints the game over screen on a black window, from back to front: an uneven patch of cave
 * floor, the title, the sword with skull and bone, and a hint line. The title, sword, skull and
 * bone each get a canvas of their own, so that their outlines follow their own shapes and not what
 * lies behind them.
 */
#include "Screens.h"

#include "Noise.h"
#include "Palette.h"
#include "PixelFont.h"
#include "Shapes.h"

#include <cmath>

// The screen shown when the whole party has fallen.
namespace art::screens {

namespace {

// Large letters lit from above: light at the top of each letter, dark at its foot.
void title(Canvas& picture, const std::string& text, int y, int scale) {
    const int width = font::textWidth(text, scale);
    // A margin of one `scale` on each side leaves room for the two outlines.
    Canvas letters(width + 2 * scale, font::GlyphHeight * scale + 2 * scale);
    font::drawText(letters, text, scale, scale, palette::Red1, scale);
    for (int row = 0; row < letters.getHeight(); ++row) {
        // Gives the row within the glyph, whatever the scale. At scale 8, rows 8 to 23 are bands 0
        // and 1 and light, rows 24 to 55 are the middle red, and from row 56 on the letters are
        // dark.
        const int band = (row - scale) / scale;
        const sf::Color colour =
            band <= 1 ? palette::Red2 : (band >= 6 ? palette::Red0 : palette::Red1);
        for (int x = 0; x < letters.getWidth(); ++x) {
            if (letters.get(x, row).a != 0) {
                letters.set(x, row, colour);
            }
        }
    }
    // The outlines have to wait until the letters are coloured, as the loop above would paint over
    // them too. The red one closes round the ink.
    letters.outline(palette::Ink, true);
    letters.outline(palette::Red0, true);
    picture.draw(letters, (WindowWidth - letters.getWidth()) / 2, y);
}

// Notches knocked out of the blade in the last fight.
void notchBlade(Canvas& sword) {
    // The blade covers x 313 to 326, so these cuts bite into its right edge and the last one into
    // its left. They need the blade drawn first and the outline after, so that the ink follows the
    // notches.
    sword.fillRect(326, 262, 1, 4, palette::Clear);
    sword.fillRect(325, 263, 1, 2, palette::Clear);
    sword.fillRect(313, 300, 1, 3, palette::Clear);
}

// The fallen party's sword stuck in the ground, a skull at its foot.
void grave(Canvas& picture) {
    picture.blendEllipse(322, 356, 70, 9, palette::Shadow);
    // On its own canvas the cleared notches let the floor show through instead of cutting holes
    // into the picture.
    Canvas sword(WindowWidth, WindowHeight);
    sword.fillRect(313, 230, 7, 124, palette::Stone6);
    sword.fillRect(320, 230, 7, 124, palette::Stone4);
    sword.fillRect(319, 234, 2, 112, palette::Stone3);
    notchBlade(sword);
    sword.fillRect(288, 220, 64, 10, palette::Yellow);
    sword.fillRect(288, 227, 64, 3, palette::Orange);
    sword.fillRect(284, 217, 8, 16, palette::Orange);
    sword.fillRect(348, 217, 8, 16, palette::Orange);
    sword.fillRect(312, 190, 16, 30, palette::Earth3);
    sword.fillRect(312, 190, 4, 30, palette::Earth4);
    // Five bands of wrapping, at y 193 to 217, stay inside the grip, which ends at y 219.
    for (int y = 193; y < 220; y += 6) {
        sword.fillRect(312, y, 16, 2, palette::Earth1);
    }
    sword.fillEllipse(320, 184, 10, 9, palette::Yellow);
    sword.fillEllipse(317, 181, 4, 3.5, palette::Glow);
    sword.fillEllipse(322, 188, 7, 3, palette::Orange);
    sword.outline(palette::Ink, true);
    picture.draw(sword, 0, 0);
    Canvas skull = shapes::skull().scaled(4);
    // Outlined after scaling, so that the ink is not enlarged fourfold with the skull.
    skull.outline(palette::Ink);
    picture.draw(skull, 258, 322);
    // A shaft with two knobs at each end, outlined as one piece.
    Canvas bones(WindowWidth, WindowHeight);
    shapes::thickLine(bones, 346, 354, 398, 344, 3.0, palette::Parch3);
    bones.fillEllipse(399, 341, 4, 4, palette::Parch3);
    bones.fillEllipse(401, 348, 4, 4, palette::Parch2);
    bones.fillEllipse(345, 350, 4, 4, palette::Parch3);
    bones.fillEllipse(345, 357, 4, 4, palette::Parch2);
    bones.outline(palette::Ink);
    picture.draw(bones, 0, 0);
}

} // namespace

Canvas gameOver() {
    Canvas picture(WindowWidth, WindowHeight, palette::Black);
    // The cave floor where the party fell, fading into the dark.
    for (int y = 280; y < WindowHeight; ++y) {
        for (int x = 0; x < WindowWidth; ++x) {
            // The floor is an ellipse round (320, 360), 300 pixels to each side and 70 up and
            // down; d is 1 on its edge before the noise makes that ragged. Below 0.4, about 190
            // pixels to each side, the ground is lighter. Starting at y 280 leaves ten rows for
            // the noise above the plain edge at 290.
            const double dx = (x - 320.0) / 300.0;
            const double dy = (y - 360.0) / 70.0;
            const double d = dx * dx + dy * dy + (noise::tileable(x, y, 16, 640, 252) - 0.5) * 0.35;
            if (d < 1.0) {
                // Three neighbouring pixels share one value of x / 3, so the grain lies in short
                // flat flecks.
                const bool grain = noise::chance(x / 3, y, 251, 20);
                picture.set(x, y,
                            d < 0.4 ? (grain ? palette::Earth2 : palette::Earth1)
                                    : (grain ? palette::Earth1 : palette::Earth0));
            }
        }
    }
    title(picture, "GAME OVER", 70, 8);
    grave(picture);
    const std::string hint = "PRESS SPACE";
    // The width must be measured at the same scale, 2, as the text is drawn, or the line is off
    // centre.
    font::drawShadowedText(picture, hint, (WindowWidth - font::textWidth(hint, 2)) / 2, 420,
                           palette::Parch2, palette::Earth0, 2);
    return picture;
}

} // namespace art::screens
