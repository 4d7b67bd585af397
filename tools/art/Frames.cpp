/*
 * Turns one finished figure into animation frames and lays frames out as sheets. settle and struck
 * make new poses from a body without its shadow, and onGround then puts each pose over a shadow
 * that has not moved. strip and walkSheet join finished frames into one picture. The inputs are
 * left unchanged, so one body can serve for many frames.
 */
#include "Frames.h"

#include "Palette.h"
#include "SheetLayouts.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace art::frames {

namespace {

// Moves every row of `picture` down by `offset(y)` pixels, bottom row first,
// so that where rows crowd together the upper one wins. `offset` must not
// grow downwards, or rows would leave gaps.
template <typename Offset> Canvas sinkRows(const Canvas& picture, Offset offset) {
    Canvas result(picture.getWidth(), picture.getHeight());
    for (int y = picture.getHeight() - 1; y >= 0; --y) {
        // With waist 28, chest 20 and depth 2, rows 19 and 20 both land on row 21, and row 19,
        // copied later, covers row 20.
        const int to = y + offset(y);
        for (int x = 0; x < picture.getWidth(); ++x) {
            const sf::Color colour = picture.get(x, y);
            // Clear pixels are skipped, or a gap in an upper row would wipe out what a lower row
            // has already put there.
            if (colour.a != 0) {
                result.set(x, to, colour);
            }
        }
    }
    return result;
}

// Only the four direct neighbours count, not the diagonal ones. At the picture's edge this asks
// for pixels outside it.
bool onRim(const Canvas& picture, int x, int y) {
    return picture.get(x - 1, y).a == 0 || picture.get(x + 1, y).a == 0 ||
           picture.get(x, y - 1).a == 0 || picture.get(x, y + 1).a == 0;
}

sf::Color towards(sf::Color from, sf::Color to, int share) {
    const auto mix = [share](int a, int b) {
        // `share` is in percent: from 100 to 200 at 45 gives 145, and from 200 to 100 gives 155. A
        // share of 0 to 100 keeps the result between both ends, so it fits the byte.
        return static_cast<sf::Uint8>(a + (b - a) * share / 100);
    };
    return sf::Color(mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), from.a);
}

} // namespace

Canvas strip(const std::vector<Canvas>& frames) {
    if (frames.empty()) {
        throw std::invalid_argument("a strip needs at least one frame");
    }
    // The first frame sets the size for all; a wider one would run into its neighbour's place.
    const int width = frames.front().getWidth();
    Canvas result(width * static_cast<int>(frames.size()), frames.front().getHeight());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        result.draw(frames[i], width * static_cast<int>(i), 0);
    }
    return result;
}

Canvas walkSheet(const std::function<Canvas(int facing, int frame)>& cell) {
    constexpr int Size = layouts::WalkCellSize;
    Canvas sheet(layouts::WalkFrames * Size, layouts::WalkFacings * Size);
    for (int facing = 0; facing < layouts::WalkFacings; ++facing) {
        for (int frame = 0; frame < layouts::WalkFrames; ++frame) {
            sheet.draw(cell(facing, frame), frame * Size, facing * Size);
        }
    }
    return sheet;
}

Canvas settle(const Canvas& body, int waist, int chest, int depth) {
    return sinkRows(
        body, [&](int y) { return y < chest ? depth : (y < waist ? std::min(depth, 1) : 0); });
}

Canvas shifted(const Canvas& picture, int dx, int dy) {
    Canvas result(picture.getWidth(), picture.getHeight());
    result.draw(picture, dx, dy);
    return result;
}

Canvas struck(const Canvas& body, int recoil) {
    // Find the figure's top and bottom rows, to lean it from the feet up.
    int top = body.getHeight();
    // In an empty picture `top` stays below `bottom`, so the leaning loop does not run and the
    // result is empty too.
    int bottom = 0;
    for (int y = 0; y < body.getHeight(); ++y) {
        for (int x = 0; x < body.getWidth(); ++x) {
            if (body.get(x, y).a != 0) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    const int sign = recoil < 0 ? -1 : 1;
    Canvas leaning(body.getWidth(), body.getHeight());
    for (int y = top; y <= bottom; ++y) {
        // A figure one row high would divide by zero here; it takes the full recoil instead.
        const double up = bottom == top ? 1.0 : static_cast<double>(bottom - y) / (bottom - top);
        // For a recoil of -3 the top row moves by -3, the middle by -2 and the bottom by -1.
        const int dx = sign * (1 + static_cast<int>(std::lround(up * (std::abs(recoil) - 1))));
        for (int x = 0; x < body.getWidth(); ++x) {
            leaning.set(x + dx, y, body.get(x, y));
        }
    }
    Canvas flashed(body.getWidth(), body.getHeight());
    for (int y = 0; y < body.getHeight(); ++y) {
        for (int x = 0; x < body.getWidth(); ++x) {
            const sf::Color colour = leaning.get(x, y);
            if (colour.a == 0) {
                continue;
            }
            // The rim is looked up in `leaning`, which is complete. In the half-filled `flashed`,
            // neighbours not yet written would look clear and turn the whole figure into rim.
            flashed.set(x, y,
                        onRim(leaning, x, y) ? palette::Parch4
                                             : towards(colour, palette::Parch4, 45));
        }
    }
    return flashed;
}

Canvas onGround(const Canvas& shadow, const Canvas& body, int x, int y) {
    // Works on a copy, so the caller can use the same shadow for the next frame.
    Canvas picture = shadow;
    picture.draw(body, x, y);
    return picture;
}

} // namespace art::frames
