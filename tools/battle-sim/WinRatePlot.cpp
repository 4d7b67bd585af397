/*
 * Draws two lines of win rates over levels into a picture of fixed size and saves it. The setters
 * only store labels and points; all drawing happens in save, which first finds a level range
 * covering both lines and then paints from back to front. Grid, ticks and lines go through the
 * same Axes conversion, so they stay aligned.
 */
#include "WinRatePlot.h"

#include "Canvas.h"
#include "PixelFont.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace {

const int width = 640;
const int height = 400;
// The plot area is 540 pixels wide and 268 high; the margins around it hold the labels, title and
// legend. Rows count downwards, so bottom is the larger number.
const int left = 70;
const int right = 610;
const int top = 72;
const int bottom = 340;
const int fontScale = 2;
const sf::Color paper(250, 247, 240);
const sf::Color ink(40, 36, 48);
const sf::Color grid(214, 208, 196);
const sf::Color withoutColour(200, 60, 50);
const sf::Color withColour(40, 110, 190);

struct Axes {
    int firstLevel;
    int lastLevel;

    // With levels 1 to 10, level 4 lies at 70 + 3 * 540 / 9 = 250. A span of at least 1 avoids
    // dividing by zero when there is one level, which then sits at the left edge.
    int x(double level) const {
        const int span = std::max(lastLevel - firstLevel, 1);
        return left + static_cast<int>(std::lround((level - firstLevel) * (right - left) / span));
    }

    // A rate of 0.5 lies at 340 - 134 = 206; rates outside 0 to 1 are held at the edge of the
    // plot.
    static int y(double rate) {
        const double clamped = std::clamp(rate, 0.0, 1.0);
        return bottom - static_cast<int>(std::lround(clamped * (bottom - top)));
    }
};

// Centres horizontally only; y is handed on unchanged.
void drawCentred(art::Canvas& canvas, const std::string& text, int x, int y, sf::Color colour) {
    art::font::drawText(canvas, text, x - art::font::textWidth(text, fontScale) / 2, y, colour,
                        fontScale);
}

void drawLine(art::Canvas& canvas, const Axes& axes, const std::vector<WinRatePlot::Point>& points,
              sf::Color colour) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        const int x = axes.x(points[i].level);
        const int y = Axes::y(points[i].winRate);
        // The first point has no predecessor to join, so a line of one point shows as a single
        // dot. Points are joined in the order given, not sorted by level.
        if (i > 0) {
            const int x0 = axes.x(points[i - 1].level);
            const int y0 = Axes::y(points[i - 1].winRate);
            // Three pixels thick.
            for (int d = -1; d <= 1; ++d) {
                canvas.line(x0, y0 + d, x, y + d, colour);
            }
        }
        canvas.fillEllipse(x + 0.5, y + 0.5, 4.5, 4.5, colour);
    }
}

void drawLegendEntry(art::Canvas& canvas, const std::string& text, int x, int y, sf::Color colour) {
    // The 24-pixel colour bar leaves a gap of 8 before the text.
    canvas.fillRect(x, y + 5, 24, 3, colour);
    art::font::drawText(canvas, text, x + 32, y, ink, fontScale);
}

} // namespace

WinRatePlot::WinRatePlot() = default;

WinRatePlot::~WinRatePlot() = default;

void WinRatePlot::setLabels(Labels newLabels) {
    labels = std::move(newLabels);
}

void WinRatePlot::setWithout(std::vector<Point> points) {
    without = std::move(points);
}

void WinRatePlot::setWith(std::vector<Point> points) {
    with = std::move(points);
}

bool WinRatePlot::save(const std::string& path) const {
    art::Canvas canvas(width, height, paper);
    // Starting at 1 keeps level 1 on the axis: points for levels 5 to 10 give an axis from 1 to
    // 10. Without points it shows level 1 alone.
    Axes axes{1, 1};
    for (const auto* line : {&without, &with}) {
        for (const Point& point : *line) {
            axes.firstLevel = std::min(axes.firstLevel, point.level);
            axes.lastLevel = std::max(axes.lastLevel, point.level);
        }
    }
    drawCentred(canvas, labels.title, width / 2, 14, ink);
    for (int percent = 0; percent <= 100; percent += 25) {
        const int y = Axes::y(percent / 100.0);
        canvas.fillRect(left, y, right - left + 1, 1, grid);
        const std::string label = std::to_string(percent) + "%";
        art::font::drawText(canvas, label, left - 10 - art::font::textWidth(label, fontScale),
                            y - 7, ink, fontScale);
    }
    for (int level = axes.firstLevel; level <= axes.lastLevel; ++level) {
        const int x = axes.x(level);
        canvas.fillRect(x, bottom, 1, 6, ink);
        drawCentred(canvas, std::to_string(level), x, bottom + 12, ink);
    }
    // The axes come after the grid, so the left one covers the grid's ends and the bottom one its
    // 0 % line.
    canvas.fillRect(left, top, 1, bottom - top + 1, ink);
    canvas.fillRect(left, bottom, right - left + 1, 1, ink);
    drawCentred(canvas, labels.axis, (left + right) / 2, bottom + 34, ink);
    drawLine(canvas, axes, without, withoutColour);
    // Drawn second, so this line lies on top where the two meet.
    drawLine(canvas, axes, with, withColour);
    drawLegendEntry(canvas, labels.without, left + 20, 40, withoutColour);
    drawLegendEntry(canvas, labels.with, left + 250, 40, withColour);
    return canvas.saveToFile(path);
}
