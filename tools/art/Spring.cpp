#include "Spring.h"

#include "Frames.h"
#include "Noise.h"
#include "Palette.h"
#include "SheetLayouts.h"
#include "Shapes.h"

#include <cmath>
#include <vector>

// A bowl of carved stone sunk into the floor, seen from above and in front
// like the chest and the stairs: its front wall, the lit top of its rim, and
// inside either clear water or, once used, cracked dry mud.
namespace art::spring {

namespace {

constexpr int Size = layouts::SpringFrameSize;

// The rim's outer and inner edges, and the pool inside.
constexpr double CentreX = 16.0;
constexpr double CentreY = 15.5;
constexpr double OuterX = 13.5;
constexpr double OuterY = 9.5;
constexpr double InnerX = 10.5;
constexpr double InnerY = 6.5;
// How far the bowl's front wall shows below its rim.
constexpr int WallHeight = 4;

bool inEllipse(int x, int y, double cx, double cy, double rx, double ry) {
    const double dx = (x + 0.5 - cx) / rx;
    const double dy = (y + 0.5 - cy) / ry;
    return dx * dx + dy * dy <= 1.0;
}

bool inPool(int x, int y) {
    return inEllipse(x, y, CentreX, CentreY - 0.5, InnerX, InnerY);
}

// The stone: the front wall in shade below, the rim's top lit from the upper
// left, with the joints between the blocks it was built from.
Canvas bowl() {
    Canvas stone(Size, Size);
    stone.fillEllipse(CentreX, CentreY + WallHeight, OuterX, OuterY, palette::Stone2);
    stone.fillRect(static_cast<int>(CentreX - OuterX), static_cast<int>(CentreY),
                   static_cast<int>(2 * OuterX), WallHeight, palette::Stone2);
    stone.fillEllipse(CentreX, CentreY + WallHeight - 1, OuterX - 1, OuterY - 1, palette::Stone3);
    stone.fillEllipse(CentreX, CentreY, OuterX, OuterY, palette::Stone4);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            if (stone.get(x, y) != palette::Stone4) {
                continue;
            }
            const double dx = (x + 0.5 - CentreX) / OuterX;
            const double dy = (y + 0.5 - CentreY) / OuterY;
            // Lit where the rim faces up and left, dark on the far inside.
            double light = -0.5 * dx - 0.6 * dy + (noise::unit(x, y, 701) - 0.5) * 0.35;
            if (dy < 0 && inEllipse(x, y + 2, CentreX, CentreY, InnerX + 1, InnerY + 1)) {
                light -= 0.3;
            }
            stone.set(x, y,
                      light > 0.35 ? palette::Stone6
                                   : (light > -0.1 ? palette::Stone5 : palette::Stone4));
        }
    }
    // Joints between the blocks, radiating from the middle.
    for (int k = 0; k < 7; ++k) {
        const double angle = 0.45 + k * 0.9;
        const int x0 = static_cast<int>(std::lround(CentreX + std::cos(angle) * (InnerX + 0.5)));
        const int y0 = static_cast<int>(std::lround(CentreY + std::sin(angle) * (InnerY + 0.5)));
        const int x1 = static_cast<int>(std::lround(CentreX + std::cos(angle) * (OuterX - 0.5)));
        const int y1 = static_cast<int>(std::lround(CentreY + std::sin(angle) * (OuterY - 0.5)));
        stone.line(x0, y0, x1, y1, palette::Stone3);
        if (std::sin(angle) > 0.3) {
            stone.line(x1, y1 + 1, x1, y1 + WallHeight - 1, palette::Stone1);
        }
    }
    // The hollow the pool fills.
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            if (inPool(x, y)) {
                stone.set(x, y, palette::Clear);
            }
        }
    }
    stone.outline(palette::Ink);
    return stone;
}

// Clear water over a pale stone bottom: darker under the far rim, ripples
// spreading from the middle, where the spring wells up, and points of light
// that wander over it frame by frame.
Canvas water(int frame) {
    Canvas pool(Size, Size);
    const double ripple = 0.8 + 1.8 * frame;
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            if (!inPool(x, y)) {
                continue;
            }
            const double dx = (x + 0.5 - CentreX) / InnerX;
            const double dy = (y + 0.5 - CentreY) / InnerY;
            sf::Color colour =
                dy < -0.45 ? palette::Blue0 : (dy < 0.25 ? palette::Blue1 : palette::Blue2);
            const double r = std::sqrt(dx * dx * 4.0 + dy * dy * 4.0) * 4.0;
            if (std::abs(r - ripple) < 0.5 || std::abs(r - ripple - 7.2) < 0.5) {
                colour = dy < -0.45 ? palette::Blue1 : palette::Blue3;
            }
            pool.set(x, y, colour);
        }
    }
    // The spring's eye, welling up.
    pool.fillRect(15, 15, 2, 1, frame % 2 == 0 ? palette::Blue3 : palette::Parch4);
    const int glints[4][2][2] = {
        {{10, 17}, {21, 14}}, {{11, 18}, {20, 13}}, {{12, 18}, {22, 14}}, {{11, 17}, {21, 15}}};
    for (const auto& glint : glints[frame]) {
        pool.set(glint[0], glint[1], palette::Parch4);
        pool.set(glint[0] + 1, glint[1], palette::Blue3);
    }
    return pool;
}

// Once drunk from: mud dried pale and cracked into plates, a last damp spot
// in the middle.
Canvas dryBed() {
    Canvas bed(Size, Size);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            if (!inPool(x, y)) {
                continue;
            }
            const double dy = (y + 0.5 - CentreY) / InnerY;
            bed.set(x, y,
                    dy < -0.45 ? palette::Earth1 : (dy < 0.3 ? palette::Earth3 : palette::Earth4));
        }
    }
    const int cracks[][4] = {{8, 15, 12, 17},  {12, 17, 15, 15}, {15, 15, 19, 18},
                             {19, 18, 23, 15}, {12, 17, 11, 21}, {19, 18, 20, 21},
                             {15, 15, 15, 11}, {23, 15, 24, 13}, {9, 13, 12, 12}};
    for (const auto& crack : cracks) {
        bed.line(crack[0], crack[1], crack[2], crack[3], palette::Earth1);
    }
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            if (!inPool(x, y)) {
                bed.set(x, y, palette::Clear);
            }
        }
    }
    bed.fillRect(14, 18, 3, 1, palette::Earth3);
    return bed;
}

Canvas frameOf(const Canvas& inside) {
    Canvas picture(Size, Size);
    shapes::dropShadow(picture, CentreX + 0.5, CentreY + WallHeight + 7.5, OuterX, 3);
    picture.draw(inside, 0, 0);
    picture.draw(bowl(), 0, 0);
    return picture;
}

} // namespace

Canvas spring() {
    std::vector<Canvas> strip;
    for (int frame = 0; frame < layouts::SpringWaterFrames; ++frame) {
        strip.push_back(frameOf(water(frame)));
    }
    strip.push_back(frameOf(dryBed()));
    return frames::strip(strip);
}

} // namespace art::spring
