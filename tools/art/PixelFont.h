#pragma once

#include "Canvas.h"

#include <string>

// A small 5 by 7 capital alphabet with digits, for the words and numbers drawn
// into the pictures themselves (the game's own texts use the smooth font).
namespace art::font {

constexpr int GlyphWidth = 5;
constexpr int GlyphHeight = 7;

// Width in pixels of `text` at the given scale, one blank column between letters.
int textWidth(const std::string& text, int scale = 1);

// Draws `text` with its top-left corner at (x, y); lower case is drawn as
// capitals and characters without a glyph as blanks.
void drawText(Canvas& canvas, const std::string& text, int x, int y, sf::Color colour,
              int scale = 1);

// The same with a one-pixel (times scale) drop shadow below and to the right.
void drawShadowedText(Canvas& canvas, const std::string& text, int x, int y, sf::Color colour,
                      sf::Color shadow, int scale = 1);

} // namespace art::font
