/*
 * Paints the rogue, her animation strip, a small marker that points down and a ball of flame. The
 * rogue is built from back to front out of plain shapes, and a single outline closes round the
 * finished body. Her shadow stays on a canvas of its own, so the frames can move the body while
 * the shadow keeps its place. The still picture and the strip share the same body and shadow, so a
 * change to either shows in both.
 */
#include "Figures.h"

#include "Frames.h"
#include "Noise.h"
#include "Palette.h"
#include "SheetLayouts.h"
#include "Shapes.h"

#include <cmath>
#include <vector>

namespace art::figures {

namespace {

using shapes::fillPolygon;
using shapes::thickLine;

sf::Vector2f at(double x, double y) {
    return sf::Vector2f(static_cast<float>(x), static_cast<float>(y));
}

// ---- The rogue: a party member, facing right --------------------------------------

void limb(Canvas& c, std::initializer_list<sf::Vector2f> joints, double radius, sf::Color colour) {
    // Each joint is joined to the one before it, so three joints give two strokes and a single
    // joint draws nothing.
    const sf::Vector2f* previous = nullptr;
    for (const sf::Vector2f& joint : joints) {
        if (previous) {
            thickLine(c, previous->x, previous->y, joint.x, joint.y, radius, colour);
        }
        previous = &joint;
    }
}

// The cloak comes first and the near leg last, because later shapes cover earlier ones. The boots
// go over the ends of the legs at y 41 and stand down to y 43.
void rogueCloakAndLegs(Canvas& c) {
    // Cloak flowing behind.
    fillPolygon(c, {at(17, 17), at(22, 19), at(19, 37), at(9, 38), at(8, 35)}, palette::Green0);
    fillPolygon(c, {at(17, 17), at(21, 19), at(15, 33), at(10, 34)}, palette::Green1);
    // Far leg and boot.
    limb(c, {at(21, 30), at(18, 36), at(16, 41)}, 2.1, palette::Earth1);
    c.fillRect(12, 40, 7, 4, palette::Earth0);
    c.fillRect(12, 40, 7, 1, palette::Earth1);
    // Near leg and boot, stepping forward.
    limb(c, {at(25, 30), at(29, 36), at(29, 41)}, 2.3, palette::Earth2);
    limb(c, {at(24, 30), at(28, 35)}, 1.0, palette::Earth3);
    c.fillRect(27, 40, 8, 4, palette::Earth1);
    c.fillRect(27, 40, 8, 1, palette::Earth3);
    c.fillRect(33, 42, 2, 2, palette::Earth0);
}

// The cloak must already be there, since the tunic covers its front edge. The scarf comes last to
// lie over the collar and the far shoulder.
void rogueTorso(Canvas& c) {
    // Tunic and belt.
    fillPolygon(c, {at(18, 18), at(28, 18), at(29, 31), at(17, 31)}, palette::Earth3);
    fillPolygon(c, {at(18, 18), at(22, 18), at(21, 31), at(17, 31)}, palette::Earth4);
    c.fillRect(17, 28, 13, 2, palette::Earth0);
    c.fillRect(24, 28, 2, 2, palette::Yellow);
    // Far arm, hand at the belt.
    limb(c, {at(19, 20), at(17, 25), at(19, 28)}, 1.6, palette::Green0);
    c.fillRect(18, 27, 2, 2, palette::Skin0);
    // Scarf, its end blowing back.
    fillPolygon(c, {at(18, 16), at(28, 16), at(28, 19), at(18, 19)}, palette::Red1);
    fillPolygon(c, {at(19, 16), at(11, 20), at(12, 23), at(20, 19)}, palette::Red1);
    c.fillRect(19, 16, 8, 1, palette::Red2);
    c.set(13, 20, palette::Red2);
    c.set(14, 20, palette::Red2);
}

// The hood's point trails to the left and the face sits right of its centre, which turns her to
// the right. The face reaches to about y 17, over the scarf's top rows, so the head has to follow
// the torso.
void rogueHead(Canvas& c) {
    c.fillEllipse(23, 11, 7.5, 7.5, palette::Green1);
    fillPolygon(c, {at(17, 6), at(11, 14), at(17, 15)}, palette::Green1);
    c.fillEllipse(21.5, 8.5, 4.5, 3.5, palette::Green2);
    c.fillEllipse(27, 13, 3.8, 4.2, palette::Skin1);
    // The shade under the hood's brim, the eye looking right, the chin.
    c.fillRect(23, 10, 8, 2, palette::Green0);
    c.fillRect(24, 15, 4, 2, palette::Skin0);
    c.set(27, 12, palette::Ink);
    c.set(28, 12, palette::Ink);
    c.set(30, 14, palette::Skin0);
}

void rogueDaggerArm(Canvas& c) {
    limb(c, {at(24, 20), at(29, 24), at(34, 23)}, 1.8, palette::Green1);
    limb(c, {at(24, 19), at(29, 23)}, 0.8, palette::Green2);
    c.fillRect(33, 21, 3, 3, palette::Skin1);
    c.fillRect(35, 20, 1, 5, palette::Stone4);
    thickLine(c, 36.5, 21.5, 44, 17, 0.7, palette::Stone6);
    // The glints in rogueFighter lie along this line, at (38, 21), (40, 20) and (42, 19). If the
    // dagger moves, they must move with it.
    c.line(37, 22, 43, 18, palette::Stone4);
}

// A hooded rogue stepping forward with a dagger held out.
Canvas rogueBody() {
    Canvas c(BattleFigureSize, BattleFigureSize);
    rogueCloakAndLegs(c);
    rogueTorso(c);
    rogueHead(c);
    rogueDaggerArm(c);
    // Outlining after the last part gives one edge round the whole figure. Done earlier, it would
    // leave ink between the parts or miss the dagger arm.
    c.outline(palette::Ink);
    return c;
}

// Kept apart from the body so that the outline does not ring it and the poses do not shift it.
Canvas rogueShadow() {
    Canvas shadow(BattleFigureSize, BattleFigureSize);
    shadow.blendEllipse(24, 44.5, 15, 2.5, palette::Shadow);
    return shadow;
}

} // namespace

Canvas rogue() {
    return frames::onGround(rogueShadow(), rogueBody());
}

// She breathes, the light running along her dagger, and reels back when hit.
Canvas rogueFighter() {
    const Canvas shadow = rogueShadow();
    const Canvas body = rogueBody();
    const int glints[][2] = {{0, 0}, {38, 21}, {40, 20}, {42, 19}};
    // One entry per idle frame here and in glints, so FighterIdleFrames must not exceed four. The
    // depths rise and fall again, so the step from the last frame back to the first is one pixel
    // as well.
    const int depths[] = {0, 1, 2, 1};
    std::vector<Canvas> strip;
    for (int frame = 0; frame < layouts::FighterIdleFrames; ++frame) {
        Canvas posed = body;
        // Frame 0 has no glint and no sinking, which makes it the same picture as rogue(); its
        // glint entry is only a filler.
        if (frame > 0) {
            // Set before settling, so that the glint sinks together with the blade.
            posed.set(glints[frame][0], glints[frame][1], palette::Parch4);
        }
        strip.push_back(frames::onGround(shadow, frames::settle(posed, 28, 20, depths[frame])));
    }
    // The hit frame follows the idle ones. A recoil of -3 throws her head three pixels to the
    // left, away from the side she faces, and her feet one.
    strip.push_back(frames::onGround(shadow, frames::struck(body, -3)));
    return frames::strip(strip);
}

Canvas target() {
    return fromRows({"KKKKKKKKKKKKKKKK", //
                     "KWWYYYYYYYYYYooK", //
                     ".KWYYYYYYYYYYoK.", //
                     ".KYYYYYYYYYYYoK.", //
                     "..KYYYYYYYYYoK..", //
                     "..KYYYYYYYYooK..", //
                     "...KYYYYYYYoK...", //
                     "...KYYYYYYooK...", //
                     "....KYYYYYoK....", //
                     ".....KYYYoK.....", //
                     "......KYoK......", //
                     ".......KK......."},
                    shapes::legend());
}

Canvas fireball() {
    Canvas picture(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Measured from the pixel's middle to the picture's centre at (8, 8), so the distances
            // are the same on both sides.
            const double dx = x + 0.5 - 8.0;
            const double dy = y + 0.5 - 8.0;
            const double angle = std::atan2(dy, dx);
            // Tongues of flame around the rim, licking upwards.
            const double tongues = 0.9 * std::sin(5.0 * angle + 0.6) - 0.6 * dy / 8.0;
            // Taking the tongues off the distance pushes every colour ring outwards where a tongue
            // is strong. The sine gives five tongues round the rim; the dy part adds about 0.56 in
            // the top row and takes as much away in the bottom row.
            const double r = std::sqrt(dx * dx + dy * dy) - tongues;
            sf::Color colour = palette::Clear;
            if (r < 2.4) {
                colour = palette::Glow;
            } else if (r < 4.0) {
                colour = palette::Yellow;
            } else if (r < 5.5) {
                colour = palette::Orange;
            } else if (r < 6.8) {
                colour = palette::Red2;
            } else if (r < 7.6) {
                colour = palette::Red1;
            }
            picture.set(x, y, colour);
        }
    }
    return picture;
}

} // namespace art::figures
