#include "Screens.h"

#include "Figures.h"
#include "Noise.h"
#include "Palette.h"
#include "PixelFont.h"

#include <algorithm>
#include <cmath>

// The screen shown when the party leaves the caves: the way out at dawn, the
// two of them dark against the sky.
namespace art::screens {

namespace {

// The opening of the cave mouth: an arch standing on the ground line.
constexpr double MouthX = 320.0;
constexpr double MouthY = 372.0;
constexpr double MouthWidth = 170.0;
constexpr double MouthHeight = 230.0;
constexpr int Horizon = 330;
constexpr int Ground = 372;

double mouthDistance(int x, int y) {
    const double dx = (x + 0.5 - MouthX) / MouthWidth;
    const double dy = (y + 0.5 - MouthY) / MouthHeight;
    // A ragged rock edge rather than a clean curve.
    return std::sqrt(dx * dx + dy * dy) + (noise::tileable(x, y, 16, 640, 611) - 0.5) * 0.12;
}

bool insideMouth(int x, int y) {
    return y < Ground && mouthDistance(x, y) < 1.0;
}

// Dawn: blue night above, warming to gold at the horizon; neighbouring bands
// are dithered into each other.
sf::Color skyAt(int x, int y) {
    const double dither = (x + y) % 2 == 0 ? 0.02 : -0.02;
    const double t = std::clamp(
        (y - (MouthY - MouthHeight)) / (Horizon - (MouthY - MouthHeight)) + dither, 0.0, 1.0);
    if (t < 0.35) {
        return t < 0.15 ? palette::Blue0 : palette::Blue1;
    }
    if (t < 0.6) {
        return t < 0.48 ? palette::Blue2 : palette::Parch3;
    }
    return t < 0.8 ? palette::Yellow : palette::Orange;
}

// Far hills under the rising sun, the light's glow around it.
void outside(Canvas& picture) {
    for (int y = 0; y < Ground; ++y) {
        for (int x = 0; x < WindowWidth; ++x) {
            if (!insideMouth(x, y)) {
                continue;
            }
            const double sun = std::hypot(x + 0.5 - MouthX, y + 0.5 - Horizon);
            sf::Color colour = skyAt(x, y);
            if (sun < 26.0) {
                colour = palette::Glow;
            } else if (sun < 44.0 && y < Horizon) {
                colour = palette::Yellow;
            }
            const double hills = Horizon - 8.0 + 14.0 * noise::tileable(x, 0, 64, 640, 612) +
                                 4.0 * std::sin(x / 23.0);
            if (y > hills) {
                colour = y > hills + 18.0 ? palette::Green1 : palette::Green0;
            }
            picture.set(x, y, colour);
        }
    }
}

// The rock around the mouth, its rim lit by the day outside.
void caveRock(Canvas& picture) {
    for (int y = 0; y < WindowHeight; ++y) {
        for (int x = 0; x < WindowWidth; ++x) {
            if (insideMouth(x, y)) {
                continue;
            }
            const double rim = mouthDistance(x, y);
            const double grain = noise::tileable(x, y, 16, 640, 613);
            sf::Color colour = grain < 0.3 ? palette::Stone0 : palette::Ink;
            if (y < Ground && rim < 1.06) {
                colour = grain < 0.5 ? palette::Stone4 : palette::Stone3;
            } else if (y < Ground && rim < 1.16) {
                colour = grain < 0.5 ? palette::Stone2 : palette::Stone1;
            }
            picture.set(x, y, colour);
        }
    }
}

// The floor of the cave, lit in a widening path from the mouth.
void floorLight(Canvas& picture) {
    for (int y = Ground; y < WindowHeight; ++y) {
        const double spread = MouthWidth * (0.7 + (y - Ground) / 90.0);
        for (int x = 0; x < WindowWidth; ++x) {
            const double d = std::abs(x + 0.5 - MouthX) / spread;
            const bool grain = noise::chance(x / 2, y, 614, 25);
            if (d < 0.5) {
                picture.set(x, y, grain ? palette::Earth4 : palette::Parch0);
            } else if (d < 0.9) {
                picture.set(x, y, grain ? palette::Earth2 : palette::Earth3);
            } else if (d < 1.3) {
                picture.set(x, y, grain ? palette::Earth0 : palette::Earth1);
            }
        }
    }
}

// A figure as a dark shape against the light.
Canvas silhouette(const Canvas& figure) {
    Canvas shape(figure.getWidth(), figure.getHeight());
    for (int y = 0; y < figure.getHeight(); ++y) {
        for (int x = 0; x < figure.getWidth(); ++x) {
            // Shadows stay out: only the solid figure is dark.
            if (figure.get(x, y).a == 255) {
                shape.set(x, y, palette::Ink);
            }
        }
    }
    return shape;
}

// Large gold letters lit from above.
void title(Canvas& picture, const std::string& text, int y, int scale) {
    const int width = font::textWidth(text, scale);
    Canvas letters(width + 2 * scale, font::GlyphHeight * scale + 2 * scale);
    font::drawText(letters, text, scale, scale, palette::Yellow, scale);
    for (int row = 0; row < letters.getHeight(); ++row) {
        const int band = (row - scale) / scale;
        const sf::Color colour =
            band <= 1 ? palette::Glow : (band >= 5 ? palette::Orange : palette::Yellow);
        for (int x = 0; x < letters.getWidth(); ++x) {
            if (letters.get(x, row).a != 0) {
                letters.set(x, row, colour);
            }
        }
    }
    letters.outline(palette::Ink, true);
    letters.outline(palette::Earth1, true);
    picture.draw(letters, (WindowWidth - letters.getWidth()) / 2, y);
}

} // namespace

Canvas victory() {
    Canvas picture(WindowWidth, WindowHeight, palette::Black);
    outside(picture);
    caveRock(picture);
    floorLight(picture);
    // The party stepping out, their backs to us.
    const Canvas walker = silhouette(figures::rogue().mirrored()).scaled(2);
    picture.blendEllipse(256, Ground + 2, 26, 4, palette::Shadow);
    picture.blendEllipse(386, Ground + 4, 26, 4, palette::Shadow);
    picture.draw(walker, 208, Ground - 88);
    picture.draw(walker.mirrored(), 338, Ground - 86);
    title(picture, "VICTORY", 40, 8);
    const std::string hint = "PRESS SPACE";
    font::drawShadowedText(picture, hint, (WindowWidth - font::textWidth(hint, 2)) / 2, 440,
                           palette::Parch3, palette::Earth0, 2);
    return picture;
}

} // namespace art::screens
