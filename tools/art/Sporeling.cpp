#include "Figures.h"

#include "Frames.h"
#include "Palette.h"
#include "SheetLayouts.h"
#include "Shapes.h"

#include <vector>

// The sporeling of the deeper levels: a pale stem under a blue, glowing cap.
namespace art::figures {

namespace {

using shapes::thickLine;

// ---- The sporeling: a walking mushroom under a glowing cap ------------------------

void sporelingCap(Canvas& c, double cx, double cy, double rx, double ry) {
    Canvas cap(c.getWidth(), c.getHeight());
    cap.fillEllipse(cx, cy, rx, ry, palette::Blue1);
    cap.fillEllipse(cx - rx * 0.25, cy - ry * 0.35, rx * 0.6, ry * 0.45, palette::Blue2);
    // Only the dome: the underside is cut flat where the gills begin.
    cap.fillRect(0, static_cast<int>(cy + ry * 0.35), cap.getWidth(), cap.getHeight(),
                 palette::Clear);
    cap.fillEllipse(cx, cy + ry * 0.35, rx * 0.9, ry * 0.22, palette::Parch1);
    // Glowing spots.
    const double spots[][2] = {{-0.55, -0.1}, {-0.1, -0.55}, {0.35, -0.3}, {0.65, 0.05}};
    for (const auto& spot : spots) {
        const int x = static_cast<int>(cx + spot[0] * rx);
        const int y = static_cast<int>(cy + spot[1] * ry);
        cap.fillRect(x, y, 2, 2, palette::Blue3);
        cap.set(x, y, palette::Glow);
    }
    c.draw(cap, 0, 0);
}

// Without its spores.
Canvas sporelingFigure() {
    Canvas c(BattleFigureSize, BattleFigureSize);
    // The far arm, then the stem with its shaded back.
    thickLine(c, 28, 31, 33, 36, 1.6, palette::Parch1);
    c.fillEllipse(23, 32, 8, 10, palette::Parch3);
    c.fillEllipse(27, 33, 4, 8, palette::Parch2);
    c.fillEllipse(19, 42, 3.5, 2, palette::Parch1);
    c.fillEllipse(27, 42, 3.5, 2, palette::Parch1);
    // Looking left: two dark eyes and a small round mouth.
    c.fillRect(17, 27, 2, 3, palette::Ink);
    c.fillRect(21, 27, 2, 3, palette::Ink);
    c.set(17, 27, palette::Blue3);
    c.fillRect(18, 33, 2, 1, palette::Earth1);
    // The near arm, reaching forward.
    thickLine(c, 18, 32, 11, 36, 1.7, palette::Parch2);
    c.fillEllipse(10, 37, 2, 2, palette::Parch3);
    sporelingCap(c, 24, 18, 17, 11);
    c.outline(palette::Ink);
    return c;
}

// Spores drifting from the cap, not outlined: they glow. Each frame of the
// idle loop they have risen `drift` pixels, swaying as they go.
void spores(Canvas& c, int drift) {
    const int spores[][2] = {{6, 9}, {41, 6}, {44, 14}, {3, 18}, {36, 2}};
    const int sway[] = {0, 1, 1, 0};
    int i = 0;
    for (const auto& spore : spores) {
        c.set(spore[0] + (i++ % 2 == 0 ? 1 : -1) * sway[drift % 4], spore[1] - drift,
              palette::Blue3);
    }
}

Canvas sporelingBody() {
    Canvas c = sporelingFigure();
    spores(c, 0);
    return c;
}

Canvas sporelingShadow() {
    Canvas shadow(BattleFigureSize, BattleFigureSize);
    shadow.blendEllipse(23, 44, 12, 2.2, palette::Shadow);
    return shadow;
}

// ---- On the map ---------------------------------------------------------------------

// How the sporeling waddles in each frame of a walk (see SheetLayouts.h): it
// lifts one foot and leans over the other, then passes a pixel higher on both.
struct Waddle {
    int lean;
    int up;
    double leftLift;
    double rightLift;
};

Waddle waddleOf(int frame) {
    static const Waddle waddles[] = {{0, 0, 0, 0}, {1, 0, 1.5, 0}, {0, 1, 0, 0}, {-1, 0, 0, 1.5}};
    return waddles[frame];
}

// Seen from the front, or from behind (`face` false, without eyes).
Canvas sporelingFacing(int frame, bool face) {
    const Waddle w = waddleOf(frame);
    const int x = w.lean;
    const int y = -w.up;
    Canvas c(MapFigureWidth, MapFigureHeight);
    thickLine(c, 9 + x, 25 + y, 6 + x, 30 + y, 1.3, palette::Parch2);
    thickLine(c, 23 + x, 25 + y, 26 + x, 30 + y, 1.3, palette::Parch1);
    c.fillEllipse(16 + x, 26 + y, 6.5, 8, palette::Parch3);
    c.fillEllipse(19 + x, 27 + y, 3, 6.5, palette::Parch2);
    c.fillEllipse(12, 33.5 - w.leftLift, 3, 1.6, palette::Parch1);
    c.fillEllipse(20, 33.5 - w.rightLift, 3, 1.6, palette::Parch1);
    if (face) {
        c.fillRect(13 + x, 23 + y, 2, 3, palette::Ink);
        c.fillRect(18 + x, 23 + y, 2, 3, palette::Ink);
        c.set(13 + x, 23 + y, palette::Blue3);
        c.set(18 + x, 23 + y, palette::Blue3);
    }
    sporelingCap(c, 16 + x, 13 + y, 14, 9);
    c.outline(palette::Ink);
    c.set(2, 4, palette::Blue3);
    c.set(29, 7, palette::Blue3);
    return c;
}

// Walking to the right: one eye turned ahead, the near foot and arm swinging
// against the far ones.
Canvas sporelingSide(int frame) {
    const Waddle w = waddleOf(frame);
    const int stride = w.lean;
    const int y = -w.up;
    Canvas c(MapFigureWidth, MapFigureHeight);
    thickLine(c, 13, 25 + y, 10 + stride, 30 + y, 1.3, palette::Parch1);
    c.fillEllipse(14 - 2 * stride, 33.5 - w.rightLift, 3, 1.6, palette::Parch1);
    c.fillEllipse(16, 26 + y, 5.5, 8, palette::Parch3);
    c.fillEllipse(18, 27 + y, 2.5, 6.5, palette::Parch2);
    c.fillEllipse(18 + 2 * stride, 33.5 - w.leftLift, 3, 1.6, palette::Parch2);
    c.fillRect(19, 23 + y, 2, 3, palette::Ink);
    c.set(20, 23 + y, palette::Blue3);
    c.fillRect(20, 28 + y, 1, 1, palette::Earth1);
    thickLine(c, 17, 25 + y, 21 - stride, 30 + y, 1.3, palette::Parch2);
    sporelingCap(c, 17, 13 + y, 13, 9);
    c.outline(palette::Ink);
    c.set(3, 5, palette::Blue3);
    c.set(28, 3, palette::Blue3);
    return c;
}

Canvas sporelingMapShadow() {
    Canvas shadow(layouts::WalkCellSize, layouts::WalkCellSize);
    shadow.blendEllipse(MapFigureLeft + 16, MapFigureTop + 33.5, 9, 2.5, palette::Shadow);
    return shadow;
}

Canvas sporelingWalkCell(int facing, int frame) {
    Canvas figure(MapFigureWidth, MapFigureHeight);
    if (facing == layouts::WalkFacingUp || facing == layouts::WalkFacingDown) {
        figure = sporelingFacing(frame, facing == layouts::WalkFacingDown);
    } else {
        figure = sporelingSide(frame);
        if (facing == layouts::WalkFacingLeft) {
            figure = figure.mirrored();
        }
    }
    return frames::onGround(sporelingMapShadow(), figure, MapFigureLeft, MapFigureTop);
}

} // namespace

Canvas sporeling() {
    return frames::onGround(sporelingShadow(), sporelingBody());
}

// The cap bobs on its stem and the spores drift up; hit, it is knocked back
// to the right.
Canvas sporelingFighter() {
    const Canvas shadow = sporelingShadow();
    const Canvas figure = sporelingFigure();
    const int depths[] = {0, 1, 2, 1};
    std::vector<Canvas> strip;
    for (int frame = 0; frame < layouts::FighterIdleFrames; ++frame) {
        Canvas posed = frames::settle(figure, 35, 26, depths[frame]);
        spores(posed, frame);
        strip.push_back(frames::onGround(shadow, posed));
    }
    strip.push_back(frames::onGround(shadow, frames::struck(figure, 3)));
    return frames::strip(strip);
}

Canvas sporelingMapFigure() {
    return sporelingWalkCell(layouts::WalkFacingDown, 0);
}

Canvas sporelingWalk() {
    return frames::walkSheet(sporelingWalkCell);
}

} // namespace art::figures
