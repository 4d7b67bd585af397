#include "PropTiles.h"

#include "Noise.h"
#include "Palette.h"
#include "Shapes.h"

#include <cmath>

// The stairs and the chest.
namespace art::props {

using shapes::dropShadow;
using shapes::litRock;
using shapes::rockRamp;

namespace {

constexpr int Size = 32;

} // namespace

// Steps rising away from the viewer into an arch lit from the level above.
Canvas stairsUp() {
    Canvas result(Size, Size);
    dropShadow(result, 16, 30, 15, 2.5);
    Canvas stairs(Size, Size);
    // The stone arch.
    stairs.fillEllipse(16, 11, 13, 10, palette::Stone3);
    stairs.fillRect(3, 11, 26, 19, palette::Stone3);
    stairs.fillEllipse(15.5, 10.5, 12.5, 9.5, palette::Stone4);
    stairs.fillRect(3, 11, 4, 19, palette::Stone4);
    stairs.fillRect(26, 11, 3, 19, palette::Stone2);
    // The light beyond it.
    stairs.fillEllipse(16, 11, 9, 8, palette::Yellow);
    stairs.fillRect(7, 11, 18, 6, palette::Yellow);
    stairs.fillEllipse(16, 10, 6, 5, palette::Glow);
    // Steps, narrower and brighter the higher they are.
    const sf::Color treads[] = {palette::Stone4, palette::Stone5, palette::Stone5, palette::Stone6,
                                palette::Parch3};
    for (int i = 0; i < 5; ++i) {
        const int bottom = 29 - 3 * i;
        const int left = 7 + i / 2;
        const int width = 18 - 2 * (i / 2);
        stairs.fillRect(left, bottom - 2, width, 3, i >= 3 ? palette::Stone4 : palette::Stone2);
        stairs.fillRect(left, bottom - 2, width, 1, treads[i]);
    }
    stairs.fillRect(7, 29, 18, 1, palette::Stone1);
    stairs.outline(palette::Ink);
    result.draw(stairs, 0, 0);
    return result;
}

// A hole in the floor ringed by stones, its steps going down and away into the dark.
Canvas stairsDown() {
    Canvas result(Size, Size);
    Canvas hole(Size, Size);
    hole.fillEllipse(16, 16.5, 12.5, 11.5, palette::Black);
    hole.fillRect(6, 8, 20, 18, palette::Black);
    // The far wall of the shaft, faintly lit.
    hole.fillRect(7, 7, 18, 3, palette::Stone1);
    hole.fillRect(7, 7, 18, 1, palette::Stone2);
    const sf::Color treads[] = {palette::Stone4, palette::Stone3, palette::Stone2, palette::Stone1};
    for (int i = 0; i < 4; ++i) {
        const int top = 23 - 4 * i;
        const int inset = i;
        hole.fillRect(7 + inset, top, 18 - 2 * inset, 2, treads[i]);
        hole.fillRect(7 + inset, top + 2, 18 - 2 * inset, 1,
                      i == 0 ? palette::Stone2 : palette::Stone0);
    }
    result.draw(hole, 0, 0);
    // Rim stones, lit from above.
    Canvas rim(Size, Size);
    const double stones[][4] = {
        {6, 6, 4, 3},     {13, 4.5, 4.5, 2.5}, {21, 5, 4, 3},      {27, 9, 3, 4}, {28, 17, 2.5, 4},
        {26, 25, 3.5, 3}, {18, 28, 5, 2.5},    {10, 27.5, 4.5, 3}, {4, 22, 3, 4}, {4, 13, 2.5, 4}};
    unsigned seed = 60;
    for (const auto& s : stones) {
        Canvas stone(Size, Size);
        litRock(stone, s[0], s[1], s[2], s[3], seed++, rockRamp());
        stone.outline(palette::Ink);
        rim.draw(stone, 0, 0);
    }
    result.draw(rim, 0, 0);
    return result;
}

Canvas chest() {
    Canvas result(Size, Size);
    dropShadow(result, 16.5, 28, 13, 3);
    Canvas box(Size, Size);
    // Body.
    box.fillRect(5, 15, 22, 12, palette::Earth3);
    box.fillRect(5, 15, 1, 12, palette::Earth4);
    box.fillRect(26, 15, 1, 12, palette::Earth2);
    box.fillRect(5, 20, 22, 1, palette::Earth2);
    box.fillRect(5, 26, 22, 1, palette::Earth1);
    // Lid, rounded and lit from above.
    box.fillRect(6, 7, 20, 1, palette::Earth4);
    box.fillRect(5, 8, 22, 6, palette::Earth3);
    box.fillRect(5, 8, 22, 2, palette::Earth4);
    box.fillRect(5, 13, 22, 1, palette::Earth2);
    box.fillRect(5, 14, 22, 1, palette::Ink);
    // Iron bands with rivets.
    for (const int x : {8, 22}) {
        box.fillRect(x, 7, 2, 20, palette::Stone3);
        box.fillRect(x, 7, 1, 20, palette::Stone5);
        box.set(x, 14, palette::Ink);
        box.set(x + 1, 14, palette::Ink);
        box.set(x, 17, palette::Stone6);
        box.set(x, 23, palette::Stone6);
    }
    // The lock.
    box.fillRect(14, 12, 4, 6, palette::Yellow);
    box.fillRect(17, 12, 1, 6, palette::Orange);
    box.fillRect(14, 12, 4, 1, palette::Glow);
    box.set(15, 14, palette::Ink);
    box.set(15, 15, palette::Ink);
    box.outline(palette::Ink);
    result.draw(box, 0, 0);
    return result;
}

// The chest once given: the lid thrown back and the box dark and bare inside.
Canvas openedChest() {
    Canvas result(Size, Size);
    dropShadow(result, 16.5, 28, 13, 3);
    Canvas box(Size, Size);
    // The lid leaning back, its underside towards the viewer.
    box.fillRect(6, 4, 20, 1, palette::Earth3);
    box.fillRect(5, 5, 22, 6, palette::Earth2);
    box.fillRect(5, 10, 22, 1, palette::Earth1);
    // The empty inside, and the rim around it.
    box.fillRect(5, 11, 22, 5, palette::Earth0);
    box.fillRect(7, 12, 18, 3, palette::Ink);
    box.fillRect(5, 11, 22, 1, palette::Earth4);
    // Body, as the closed chest's.
    box.fillRect(5, 16, 22, 11, palette::Earth3);
    box.fillRect(5, 16, 1, 11, palette::Earth4);
    box.fillRect(26, 16, 1, 11, palette::Earth2);
    box.fillRect(5, 21, 22, 1, palette::Earth2);
    box.fillRect(5, 26, 22, 1, palette::Earth1);
    // Iron bands over lid and body.
    for (const int x : {8, 22}) {
        box.fillRect(x, 4, 2, 7, palette::Stone2);
        box.fillRect(x, 16, 2, 11, palette::Stone3);
        box.fillRect(x, 16, 1, 11, palette::Stone5);
        box.set(x, 18, palette::Stone6);
        box.set(x, 24, palette::Stone6);
    }
    // The lock hangs open below the rim.
    box.fillRect(14, 16, 4, 4, palette::Yellow);
    box.fillRect(17, 16, 1, 4, palette::Orange);
    box.set(15, 17, palette::Ink);
    box.outline(palette::Ink);
    result.draw(box, 0, 0);
    return result;
}

} // namespace art::props
