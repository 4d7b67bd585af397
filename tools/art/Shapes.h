#pragma once

#include "Canvas.h"

#include <SFML/System/Vector2.hpp>

#include <vector>

// Drawing helpers shared by the tiles, figures and screens.
namespace art::shapes {

// The characters of every pixel picture written as text in this tool:
// K ink, 0-6 stone, a-e earth, p-t parchment, k l skin, x y z red,
// o orange, Y yellow, W glow, B-E blue, F-H green, P Q U purple, # black.
const Legend& legend();

using Ramp = std::vector<sf::Color>;

// The grey stone ramp of rocks and boulders, dark to light.
const Ramp& rockRamp();

// A rough rock lit from above and a little from the left: an ellipse with a
// bumpy rim, shaded from `ramp` (dark to light).
void litRock(Canvas& canvas, double cx, double cy, double rx, double ry, unsigned seed,
             const Ramp& ramp);

// Every pixel whose centre lies inside the convex polygon.
void fillPolygon(Canvas& canvas, const std::vector<sf::Vector2f>& corners, sf::Color colour);

// A line of round pen `radius`.
void thickLine(Canvas& canvas, double x0, double y0, double x1, double y1, double radius,
               sf::Color colour);

// The short shadow an object casts on the floor below it.
void dropShadow(Canvas& canvas, double cx, double cy, double rx, double ry);

// Outlines `object` in ink and sets it on top of `shadow`.
Canvas onShadow(Canvas shadow, Canvas object);

// A small skull, 9 by 9, seen from the front.
Canvas skull();

} // namespace art::shapes
