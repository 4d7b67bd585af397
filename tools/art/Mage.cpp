#include "Figures.h"

#include "Frames.h"
#include "Palette.h"
#include "SheetLayouts.h"
#include "Shapes.h"

#include <vector>

// The mage, the second party member: robed in deep blue under a violet hood
// and mantle, facing right like the rogue, a short staff held out with its
// pale light at the top.
namespace art::figures {

namespace {

using shapes::fillPolygon;
using shapes::thickLine;

sf::Vector2f at(double x, double y) {
    return sf::Vector2f(static_cast<float>(x), static_cast<float>(y));
}

void mageRobe(Canvas& c) {
    // The robe falls to the ground, wider at the hem; its back catches the light.
    fillPolygon(c, {at(18, 18), at(29, 18), at(34, 43), at(11, 43)}, palette::Blue1);
    fillPolygon(c, {at(18, 18), at(19.5, 18), at(13.5, 43), at(11, 43)}, palette::Blue2);
    fillPolygon(c, {at(26, 18), at(29, 18), at(34, 43), at(29, 43)}, palette::Blue0);
    c.line(22, 32, 21, 41, palette::Blue0);
    c.line(26, 32, 27, 41, palette::Blue0);
    // A violet hem, and the toe of a boot stepping out under it.
    c.fillRect(11, 42, 24, 2, palette::Purple1);
    c.fillRect(31, 42, 5, 2, palette::Earth1);
    c.fillRect(31, 42, 4, 1, palette::Earth2);
    // A pale cord for a belt, its end hanging.
    c.fillRect(16, 29, 15, 1, palette::Parch2);
    c.fillRect(16, 30, 15, 1, palette::Parch0);
    c.fillRect(19, 31, 1, 4, palette::Parch2);
    c.set(19, 35, palette::Parch1);
}

void mageMantle(Canvas& c) {
    fillPolygon(c, {at(17, 15), at(29, 15), at(30, 21), at(25, 25), at(14, 26)}, palette::Purple1);
    fillPolygon(c, {at(17, 15), at(21, 15), at(18, 25), at(14, 26)}, palette::Purple2);
    c.line(16, 25, 25, 24, palette::Purple0);
}

// A point at the top of the hood that droops back behind the head.
void hoodPoint(Canvas& c) {
    constexpr int Steps = 24;
    for (int i = 0; i <= Steps; ++i) {
        const double t = static_cast<double>(i) / Steps;
        const double u = 1.0 - t;
        const double x = u * u * 20 + 2 * u * t * 12 + t * t * 7;
        const double y = u * u * 7 + 2 * u * t * -1 + t * t * 9;
        c.fillEllipse(x, y, 3.6 - 3.0 * t, 3.6 - 3.0 * t, palette::Purple1);
        if (t < 0.8) {
            c.set(static_cast<int>(x) - 1, static_cast<int>(y) - 2, palette::Purple2);
        }
    }
}

void mageHead(Canvas& c) {
    hoodPoint(c);
    c.fillEllipse(23, 11, 7.5, 7.5, palette::Purple1);
    c.fillEllipse(21, 8.5, 4.5, 3.5, palette::Purple2);
    c.fillEllipse(27, 13, 3.8, 4.2, palette::Skin1);
    // The shade under the hood's brim, the eye looking right, pale hair.
    c.fillRect(23, 10, 8, 2, palette::Purple0);
    c.fillRect(24, 15, 4, 2, palette::Skin0);
    c.set(27, 12, palette::Ink);
    c.set(28, 12, palette::Ink);
    c.set(30, 14, palette::Skin0);
    c.fillRect(23, 12, 2, 5, palette::Parch2);
    c.set(23, 16, palette::Parch1);
}

void mageStaffArm(Canvas& c) {
    // A short staff held up in front, in a blue sleeve with a violet cuff.
    thickLine(c, 35, 11, 32, 35, 0.9, palette::Earth2);
    c.line(34, 12, 31, 34, palette::Earth4);
    thickLine(c, 24, 20, 28, 25, 2.1, palette::Blue1);
    thickLine(c, 28, 25, 31, 24, 1.9, palette::Blue1);
    thickLine(c, 23, 19, 27, 23, 0.8, palette::Blue2);
    c.fillRect(30, 22, 2, 4, palette::Purple1);
    c.fillRect(32, 22, 3, 3, palette::Skin1);
    c.set(34, 24, palette::Skin0);
    // The head of the staff: a pale stone in a fork.
    c.fillRect(33, 9, 1, 3, palette::Earth3);
    c.fillRect(36, 9, 1, 3, palette::Earth2);
    c.fillEllipse(35, 8, 2.6, 2.6, palette::Blue2);
    c.fillEllipse(34.5, 7.5, 1.6, 1.6, palette::Blue3);
    c.set(34, 7, palette::Parch4);
}

Canvas mageBody() {
    Canvas c(BattleFigureSize, BattleFigureSize);
    mageRobe(c);
    mageMantle(c);
    mageHead(c);
    mageStaffArm(c);
    c.outline(palette::Ink);
    return c;
}

// The staff's glow, not outlined: a few pale motes around the stone, which
// turn about it from frame to frame.
void staffGlow(Canvas& c, int frame) {
    const int motes[4][3][2] = {{{31, 5}, {39, 7}, {35, 2}},
                                {{32, 3}, {39, 10}, {37, 3}},
                                {{34, 2}, {38, 4}, {31, 9}},
                                {{30, 6}, {37, 2}, {39, 8}}};
    for (const auto& mote : motes[frame]) {
        c.set(mote[0], mote[1], palette::Blue3);
    }
    c.set(motes[frame][0][0], motes[frame][0][1], palette::Parch4);
}

Canvas mageShadow() {
    Canvas shadow(BattleFigureSize, BattleFigureSize);
    shadow.blendEllipse(23, 44.5, 14, 2.5, palette::Shadow);
    return shadow;
}

} // namespace

Canvas mage() {
    Canvas body = mageBody();
    staffGlow(body, 0);
    return frames::onGround(mageShadow(), body);
}

// She breathes while the light turns about her staff, and reels back when hit.
Canvas mageFighter() {
    const Canvas shadow = mageShadow();
    const Canvas body = mageBody();
    const int depths[] = {0, 1, 2, 1};
    std::vector<Canvas> strip;
    for (int frame = 0; frame < layouts::FighterIdleFrames; ++frame) {
        Canvas posed = body;
        staffGlow(posed, frame);
        strip.push_back(frames::onGround(shadow, frames::settle(posed, 28, 20, depths[frame])));
    }
    strip.push_back(frames::onGround(shadow, frames::struck(body, -3)));
    return frames::strip(strip);
}

} // namespace art::figures
