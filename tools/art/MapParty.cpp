#include "Figures.h"

#include "Frames.h"
#include "Palette.h"
#include "SheetLayouts.h"
#include "Shapes.h"

#include <string>
#include <vector>

// The party on the map: one figure for all its members, a hooded skeleton
// with sword and shield, standing and walking in the four directions.
namespace art::figures {

namespace {

using shapes::fillPolygon;
using shapes::thickLine;

sf::Vector2f at(double x, double y) {
    return sf::Vector2f(static_cast<float>(x), static_cast<float>(y));
}

// The frames of a walk (see SheetLayouts.h).
constexpr int FirstStep = 1;
constexpr int Passing = 2;
constexpr int SecondStep = 3;

// Seen from the front: the skull in the hood, the ribs and legs showing
// where the cloak falls open.
const std::vector<std::string>& frontRows() {
    static const std::vector<std::string> rows = {
        "................................", //
        "................................", //
        "............zzyyyyyx............", //
        "..........zzyyyyyyyyyx..........", //
        ".........zzyyyyyyyyyyyx.........", //
        ".........zyKKKKKKKKKKyx.........", //
        ".........zyKttttttssKyx.........", //
        ".........zyKt##tt##sKyx.........", //
        ".........zyKt##tt##qKyx.........", //
        ".........zyKtttKKtsqKyx.........", //
        ".........zyxKtsttsqKxyx.........", //
        ".........zyxKtKtKsKKxyx.........", //
        ".........zyyxKKKKKKxyyx.........", //
        "........zzyyyxKssKxyyyxx........", //
        "........zyyyKtttsssKyyyx........", //
        "........zyyyK##ts##Kyyyx........", //
        ".......tzyyyKtttssqKyyyx........", //
        "......t.zyyyK##ts##Kyyyx........", //
        "......t.zyyyKtttssqKyyyx........", //
        "........zyyyyKqssqKyyyyx........", //
        "........zyyyyKsttsKyyyyx........", //
        "........zyyyyKtKKsKyyyyx........", //
        "........zyyyyxtxxsxyyyyx........", //
        "........zyyyyxtxxsxyyyyx........", //
        "........zyyyyxtxxsxyyyyx........", //
        "........zyyyyxtxxsxyyyyx........", //
        ".......zyyyyyxtxxsxyyyyxx.......", //
        ".......zyyyyyxtxxsxyyyyxx.......", //
        ".......zyyyyyxtxxsxyyyyxx.......", //
        ".......zyyyyxxtxxsxxyyyyx.......", //
        "........y.yy..t..s..yy.y........", //
        "..............t..s..............", //
        ".............tt..ss.............", //
        "................................", //
        "................................", //
        "................................", //
    };
    return rows;
}

// Seen from behind: the hood and the closed cloak, the sword hand and the
// heels.
const std::vector<std::string>& backRows() {
    static const std::vector<std::string> rows = {
        "................................", //
        "................................", //
        "............zzyyyyyx............", //
        "..........zzzyyyyyyyyx..........", //
        ".........zzzyyyyyyyyyyx.........", //
        ".........zzyyyyyyyyyyyx.........", //
        ".........zzyyyyyyyyyyyx.........", //
        ".........zyyyyyyyyyyyyx.........", //
        ".........zyyyyyyyyyyyxx.........", //
        ".........zyyyyyyyyyyyxx.........", //
        ".........zyyyyyyyyyyyxx.........", //
        ".........zyyyyyyyyyyxxx.........", //
        ".........zyyyyyyyyyyxxx.........", //
        "........zzyyyyyxxyyyyyxx........", //
        "........zyyyyyyyyyyyyyyx........", //
        "........zyyyyyyyyyyyyyyx........", //
        "........zyyyyyyyyyyyyyyxt.......", //
        "........zyyyyyyyyyyyyyyx.t......", //
        "........zyyyyyyyyyyyyyyx.t......", //
        "........zyyyyyyxyyyyyyyx........", //
        "........zyyyyyyxyyyyyyyx........", //
        "........zyyyyyyxyyyyyyyx........", //
        "........zyyyyyxyxyyyyyyx........", //
        "........zyyyyyxyxyyyyyyx........", //
        "........zyyyyyxyyxyyyyyx........", //
        "........zyyyyxyyyxyyyyyx........", //
        ".......zyyyyyxyyyyxyyyyxx.......", //
        ".......zyyyyxyyyyyxyyyyxx.......", //
        ".......zyyyyxyyyyyyxyyyxx.......", //
        ".......zyyyyxyyyyyyxyyyyx.......", //
        "........y.yy..t..s..yy.y........", //
        "..............t..s..............", //
        ".............tt..ss.............", //
        "................................", //
        "................................", //
        "................................", //
    };
    return rows;
}

// The figure's last three rows are its legs: a step lifts one foot a pixel;
// between the steps the figure passes over its straightened legs, a pixel
// higher.
std::vector<std::string> striding(std::vector<std::string> rows, int frame) {
    const std::string blank(rows.front().size(), '.');
    std::string legs = blank;
    legs[14] = 't';
    legs[17] = 's';
    if (frame == FirstStep) {
        rows[31] = ".............tt..s..............";
        rows[32] = ".................ss.............";
    } else if (frame == SecondStep) {
        rows[31] = "..............t..ss.............";
        rows[32] = ".............tt.................";
    } else if (frame == Passing) {
        rows.erase(rows.begin());
        rows.insert(rows.begin() + 30, legs);
    }
    return rows;
}

// How far the sword hand and the shield arm swing up (negative) or down as
// the figure walks: against the legs, and up with the body as it passes.
struct Swing {
    int sword;
    int shield;
};

Swing swingOf(int frame) {
    static const Swing swings[] = {{0, 0}, {-1, 1}, {-1, -1}, {1, -1}};
    return swings[frame];
}

// The sword held upright, its cross-guard's left end at (x, y + 16).
void sword(Canvas& body, int x, int y) {
    body.fillRect(x + 2, y + 4, 1, 13, palette::Stone6);
    body.fillRect(x + 3, y + 5, 1, 12, palette::Stone4);
    body.set(x + 2, y + 3, palette::Stone6);
    body.fillRect(x, y + 16, 6, 1, palette::Yellow);
    body.fillRect(x + 4, y + 16, 2, 1, palette::Orange);
    body.fillRect(x + 2, y + 17, 2, 2, palette::Earth3);
    body.set(x + 3, y + 18, palette::Earth1);
    body.fillRect(x + 2, y + 19, 2, 1, palette::Yellow);
}

// A round wooden shield on the other arm, its face towards the viewer.
void shieldFace(Canvas& body, int dy) {
    body.fillEllipse(25.5, 19.5 + dy, 4.6, 4.6, palette::Stone3);
    body.fillEllipse(25.0, 19.0 + dy, 4.0, 4.0, palette::Stone5);
    body.fillEllipse(25.5, 19.5 + dy, 3.4, 3.4, palette::Earth3);
    body.fillEllipse(24.8, 18.8 + dy, 2.2, 2.2, palette::Earth4);
    body.fillRect(25, 19 + dy, 2, 2, palette::Stone4);
    body.set(25, 19 + dy, palette::Stone6);
}

// The map figure, seen from the front. Its outline is added afterwards.
Canvas hoodedSkeleton(int frame = 0) {
    Canvas body = fromRows(striding(frontRows(), frame), shapes::legend());
    const Swing swing = swingOf(frame);
    sword(body, 2, swing.sword);
    shieldFace(body, swing.shield);
    body.outline(palette::Ink);
    return body;
}

// From behind: the sword on the right, the shield's planks and strap on the
// left, half hidden by the cloak.
Canvas hoodedSkeletonBack(int frame) {
    const Swing swing = swingOf(frame);
    Canvas body(MapFigureWidth, MapFigureHeight);
    const double y = 19.5 + swing.shield;
    body.fillEllipse(6, y, 4.6, 4.6, palette::Stone3);
    body.fillEllipse(6, y, 3.6, 3.6, palette::Earth2);
    body.fillRect(3, static_cast<int>(y) - 3, 1, 7, palette::Earth1);
    body.fillRect(6, static_cast<int>(y) - 4, 1, 8, palette::Earth1);
    body.fillRect(2, static_cast<int>(y), 8, 1, palette::Earth3);
    body.draw(fromRows(striding(backRows(), frame), shapes::legend()), 0, 0);
    sword(body, 24, swing.sword);
    body.outline(palette::Ink);
    return body;
}

// Walking to the right: the skull in profile under the hood, the sword
// held up before it, the shield slung on the far arm behind. The legs stride
// apart on the steps, the near one in front on the first.
Canvas hoodedSkeletonSide(int frame) {
    const int up = frame == Passing ? 1 : 0;
    const int stride = frame == FirstStep ? 1 : (frame == SecondStep ? -1 : 0);
    Canvas c(MapFigureWidth, MapFigureHeight);
    // The shield seen edge on, behind the back.
    c.fillEllipse(9, 20 - up, 2.2, 4.6, palette::Stone3);
    c.fillEllipse(9.5, 20 - up, 1.2, 3.6, palette::Earth3);
    // Legs of bone, the far one darker, feet pointing ahead.
    const int hip = 29 - up;
    const int farFoot = 15 - 3 * stride;
    const int nearFoot = 16 + 3 * stride;
    c.line(15, hip, farFoot, 32, palette::Parch2);
    c.fillRect(farFoot, 32, 2, 1, palette::Parch2);
    c.line(16, hip, nearFoot, 32, palette::Parch4);
    c.fillRect(nearFoot, 32, 2, 1, palette::Parch4);
    // The cloak, lit along its back, shaded down its front.
    fillPolygon(c, {at(11, 12 - up), at(20, 12 - up), at(22, 30 - up), at(8, 30 - up)},
                palette::Red1);
    fillPolygon(c, {at(11, 12 - up), at(13, 12 - up), at(10, 30 - up), at(8, 30 - up)},
                palette::Red2);
    fillPolygon(c, {at(19, 12 - up), at(20, 12 - up), at(22, 30 - up), at(20.5, 30 - up)},
                palette::Red0);
    c.line(14, 19 - up, 12 + stride, 29 - up, palette::Red0);
    c.line(17, 21 - up, 18 - stride, 29 - up, palette::Red0);
    for (const int x : {10, 13, 18}) {
        c.set(x + stride, 30 - up, palette::Clear);
    }
    // The hood, its point hanging behind, and the skull looking ahead.
    fillPolygon(c, {at(11, 5 - up), at(7, 12 - up), at(12, 11 - up)}, palette::Red1);
    c.fillEllipse(15.5, 8.5 - up, 6, 6.5, palette::Red1);
    c.fillEllipse(13.5, 6 - up, 3.5, 3, palette::Red2);
    c.fillEllipse(19, 9.5 - up, 2.8, 3.6, palette::Ink);
    c.fillEllipse(19.6, 9 - up, 2.1, 2.8, palette::Parch4);
    c.fillRect(20, 8 - up, 1, 2, palette::Black);
    c.set(21, 11 - up, palette::Parch3);
    c.set(20, 12 - up, palette::Parch3);
    c.set(21, 12 - up, palette::Ink);
    // The sword arm reaching ahead, the blade upright; it swings with the
    // stride.
    const int swing = -stride;
    thickLine(c, 16, 15 - up, 21 + swing, 17 - up, 1.4, palette::Red1);
    c.fillRect(22 + swing, 17 - up, 2, 2, palette::Parch4);
    sword(c, 21 + swing, 1 - up);
    c.outline(palette::Ink);
    return c;
}

Canvas partyShadow() {
    Canvas shadow(layouts::WalkCellSize, layouts::WalkCellSize);
    // A shadow under the feet, which stand in the middle of the figure's cell.
    shadow.blendEllipse(MapFigureLeft + 16, MapFigureTop + 33.5, 8, 2.5, palette::Shadow);
    return shadow;
}

Canvas partyWalkCell(int facing, int frame) {
    Canvas figure(MapFigureWidth, MapFigureHeight);
    if (facing == layouts::WalkFacingUp) {
        figure = hoodedSkeletonBack(frame);
    } else if (facing == layouts::WalkFacingDown) {
        figure = hoodedSkeleton(frame);
    } else {
        figure = hoodedSkeletonSide(frame);
        if (facing == layouts::WalkFacingLeft) {
            figure = figure.mirrored();
        }
    }
    return frames::onGround(partyShadow(), figure, MapFigureLeft, MapFigureTop);
}

} // namespace

Canvas mapFigure() {
    return partyWalkCell(layouts::WalkFacingDown, 0);
}

Canvas partyWalk() {
    return frames::walkSheet(partyWalkCell);
}

} // namespace art::figures
