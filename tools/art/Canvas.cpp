/*
 * Paints into an in-memory SFML image one pixel at a time. Pixel reads and writes go through get
 * and set, which check the bounds, so a shape may hang over the edge and simply loses those
 * pixels. The fill and copy operations replace what is there, alpha included, while the blend and
 * draw operations mix colours through composite. Operations that return a picture build a second
 * Canvas and leave the original as it was; fromRows builds one from text.
 */
#include "Canvas.h"

#include <cmath>
#include <stdexcept>

namespace art {

namespace {

// Clamps before narrowing, because a bare cast would wrap 256 round to 0.
sf::Uint8 channel(int value) {
    return static_cast<sf::Uint8>(value < 0 ? 0 : (value > 255 ? 255 : value));
}

// Integer source-over compositing, so the result never depends on floating point.
sf::Color composite(sf::Color below, sf::Color above) {
    // An opaque colour hides what is below, and a transparent pixel has nothing to mix in, so the
    // upper colour is taken whole. With the next test passed as well, a is above zero, so the
    // divisor out cannot be zero.
    if (above.a == 255 || below.a == 0) {
        return above;
    }
    if (above.a == 0) {
        return below;
    }
    const int a = above.a;
    // The lower colour keeps only the share that the upper one lets through. White at alpha 128
    // over opaque black gives a = 128, b = 255 * 127 / 255 = 127 and out = 255; each channel then
    // becomes (255 * 128 + 127) / 255 = 128.
    const int b = below.a * (255 - a) / 255;
    const int out = a + b;
    // Each channel is weighted by its alpha; adding out / 2 before the division rounds to the
    // nearest value instead of down.
    auto mix = [&](int top, int bottom) { return channel((top * a + bottom * b + out / 2) / out); };
    return sf::Color(mix(above.r, below.r), mix(above.g, below.g), mix(above.b, below.b),
                     channel(out));
}

// The 0.5 moves the test to the pixel's centre. With cx = 2 and rx = 2, columns 0 to 3 lie within
// 0.75 of a radius, while column 4 comes to 1.25 and is out. The radii are divisors and must not
// be zero.
bool insideEllipse(int x, int y, double cx, double cy, double rx, double ry) {
    const double dx = (x + 0.5 - cx) / rx;
    const double dy = (y + 0.5 - cy) / ry;
    return dx * dx + dy * dy <= 1.0;
}

} // namespace

Canvas::Canvas(int width, int height, sf::Color fill) : width(width), height(height) {
    // This has to come before the image is created, since a negative size cast to unsigned would
    // turn into a huge one.
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("a canvas needs a positive size");
    }
    image.create(static_cast<unsigned>(width), static_cast<unsigned>(height), fill);
}

bool Canvas::contains(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height;
}

sf::Color Canvas::get(int x, int y) const {
    if (!contains(x, y)) {
        return sf::Color::Transparent;
    }
    return image.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
}

void Canvas::set(int x, int y, sf::Color colour) {
    if (contains(x, y)) {
        image.setPixel(static_cast<unsigned>(x), static_cast<unsigned>(y), colour);
    }
}

void Canvas::blend(int x, int y, sf::Color colour) {
    if (contains(x, y)) {
        set(x, y, composite(get(x, y), colour));
    }
}

// A width or height of zero or less paints nothing, as the loops never start.
void Canvas::fillRect(int x, int y, int w, int h, sf::Color colour) {
    for (int j = y; j < y + h; ++j) {
        for (int i = x; i < x + w; ++i) {
            set(i, j, colour);
        }
    }
}

void Canvas::blendRect(int x, int y, int w, int h, sf::Color colour) {
    for (int j = y; j < y + h; ++j) {
        for (int i = x; i < x + w; ++i) {
            blend(i, j, colour);
        }
    }
}

// The four edges lie inside the rectangle, hence the - 1. They share their corner pixels, which
// does no harm because fillRect replaces; blending would count a translucent colour twice there.
void Canvas::frameRect(int x, int y, int w, int h, sf::Color colour) {
    fillRect(x, y, w, 1, colour);
    fillRect(x, y + h - 1, w, 1, colour);
    fillRect(x, y, 1, h, colour);
    fillRect(x + w - 1, y, 1, h, colour);
}

void Canvas::line(int x0, int y0, int x1, int y1, sf::Color colour) {
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    // Bresenham's line: error tracks in integers how far the pixels stray from the true line. From
    // (0, 0) to (3, 1) it starts at 3 - 1 = 2 and the pixels are (0, 0), (1, 0), (2, 1) and (3,
    // 1). Both ends are painted, and equal ends give one pixel.
    int error = dx + dy;
    while (true) {
        set(x0, y0, colour);
        if (x0 == x1 && y0 == y1) {
            return;
        }
        // Taken once, before either step changes error, so that both tests judge the same
        // position; when both pass, the move is diagonal.
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

void Canvas::fillEllipse(double cx, double cy, double rx, double ry, sf::Color colour) {
    // The floor keeps the first row right for negative coordinates, where a cast would round
    // towards zero. The bounds only frame the ellipse; insideEllipse decides on each pixel.
    for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(cy + ry); ++y) {
        for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(cx + rx); ++x) {
            if (insideEllipse(x, y, cx, cy, rx, ry)) {
                set(x, y, colour);
            }
        }
    }
}

void Canvas::blendEllipse(double cx, double cy, double rx, double ry, sf::Color colour) {
    for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(cy + ry); ++y) {
        for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(cx + rx); ++x) {
            if (insideEllipse(x, y, cx, cy, rx, ry)) {
                blend(x, y, colour);
            }
        }
    }
}

void Canvas::draw(const Canvas& source, int x, int y) {
    drawFaded(source, x, y, 255);
}

void Canvas::drawFaded(const Canvas& source, int x, int y, int alpha) {
    for (int j = 0; j < source.height; ++j) {
        for (int i = 0; i < source.width; ++i) {
            sf::Color colour = source.get(i, j);
            // With alpha at 255 this leaves the colour's alpha unchanged, which is what draw
            // relies on. The alpha argument must stay within 0 to 255 for the product to fit a
            // byte.
            colour.a = static_cast<sf::Uint8>(colour.a * alpha / 255);
            blend(x + i, y + j, colour);
        }
    }
}

// Source pixels outside `source` read as transparent and are written as such, so they erase what
// was here.
void Canvas::copy(const Canvas& source, int sx, int sy, int w, int h, int x, int y) {
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            set(x + i, y + j, source.get(sx + i, sy + j));
        }
    }
}

void Canvas::outline(sf::Color colour, bool corners) {
    // The neighbours are read from this snapshot. Testing the picture being painted would take
    // fresh line pixels for part of the shape and let the line spread.
    const Canvas before = *this;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Any alpha above zero counts as shape, and the line goes only on fully transparent
            // pixels. A shape that reaches the canvas edge therefore gets no line on that side.
            if (before.get(x, y).a != 0) {
                continue;
            }
            bool touches = false;
            for (int dy = -1; dy <= 1 && !touches; ++dy) {
                for (int dx = -1; dx <= 1 && !touches; ++dx) {
                    const bool diagonal = dx != 0 && dy != 0;
                    if ((dx != 0 || dy != 0) && (corners || !diagonal)) {
                        touches = before.get(x + dx, y + dy).a != 0;
                    }
                }
            }
            if (touches) {
                set(x, y, colour);
            }
        }
    }
}

void Canvas::recolour(sf::Color from, sf::Color to) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The match is exact and includes alpha, so a translucent shade of the same colour
            // stays.
            if (get(x, y) == from) {
                set(x, y, to);
            }
        }
    }
}

Canvas Canvas::mirrored() const {
    Canvas result(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            result.set(width - 1 - x, y, get(x, y));
        }
    }
    return result;
}

// The rectangle may reach beyond the picture; the surplus comes out transparent. A size of zero or
// less throws in the constructor.
Canvas Canvas::cropped(int x, int y, int w, int h) const {
    Canvas result(w, h);
    result.copy(*this, x, y, w, h, 0, 0);
    return result;
}

Canvas Canvas::scaled(int factor) const {
    // A factor of zero or less makes the constructor throw here, before the loops divide by it.
    Canvas result(width * factor, height * factor);
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x) {
            result.set(x, y, get(x / factor, y / factor));
        }
    }
    return result;
}

bool Canvas::isBlank() const {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (get(x, y).a != 0) {
                return false;
            }
        }
    }
    return true;
}

bool Canvas::saveToFile(const std::string& path) const {
    return image.saveToFile(path);
}

Canvas fromRows(const std::vector<std::string>& rows, const Legend& legend) {
    if (rows.empty() || rows.front().empty()) {
        throw std::invalid_argument("a pixel picture needs at least one pixel");
    }
    // The first row sets the width that the others must match.
    const int width = static_cast<int>(rows.front().size());
    Canvas result(width, static_cast<int>(rows.size()));
    for (int y = 0; y < result.getHeight(); ++y) {
        const std::string& row = rows[static_cast<std::size_t>(y)];
        if (static_cast<int>(row.size()) != width) {
            throw std::invalid_argument("pixel picture row " + std::to_string(y) +
                                        " has a different width: " + row);
        }
        for (int x = 0; x < width; ++x) {
            const char key = row[static_cast<std::size_t>(x)];
            // Skipped before the lookup, so a legend entry for '.' would have no effect; the pixel
            // keeps the transparent fill.
            if (key == '.') {
                continue;
            }
            const auto found = legend.find(key);
            if (found == legend.end()) {
                throw std::invalid_argument(std::string("no colour for '") + key +
                                            "' in row: " + row);
            }
            result.set(x, y, found->second);
        }
    }
    return result;
}

} // namespace art
