/*
 * Paints a sound as a picture of fixed size with two panels, the whole sound above and its
 * magnified ends below. In both, the guides are drawn first, because they repaint the panel's
 * background, and the wave goes over them. An Area turns sample values into rows, so waves and
 * peak lines share one scale within a panel. Pixels are set without a bounds check, so areas must
 * lie inside the image, and there must be at least one sample to draw.
 */
#include "Waveform.h"

#include "PortableMath.h"
#include "Signal.h"

#include <algorithm>
#include <cstdlib>

namespace sound {

namespace {

constexpr unsigned Width = 1000;
constexpr unsigned OverviewHeight = 240;
constexpr unsigned EndsHeight = 160;
constexpr unsigned Gap = 8;

const sf::Color Backdrop{24, 24, 28};
const sf::Color Panel{34, 34, 40};
const sf::Color Axis{70, 70, 80};
const sf::Color PeakLine{150, 60, 60};
const sf::Color Wave{120, 200, 230};
const sf::Color Seam{230, 200, 90};

struct Area {
    unsigned left;
    unsigned top;
    unsigned width;
    unsigned height;

    // The row of a sample value, full scale at the edges.
    unsigned rowOf(double sample) const {
        // Positive values lie above the middle. In a panel 240 high, -32768 gives 239, the bottom
        // row, and 0 gives 119.5, cut to 119.
        const double fromTop = (1.0 - sample / 32768.0) * 0.5 * (height - 1);
        return top + static_cast<unsigned>(std::clamp(fromTop, 0.0, height - 1.0));
    }
};

void fill(sf::Image& image, const Area& area, sf::Color colour) {
    for (unsigned y = area.top; y < area.top + area.height; ++y) {
        for (unsigned x = area.left; x < area.left + area.width; ++x) {
            image.setPixel(x, y, colour);
        }
    }
}

void column(sf::Image& image, unsigned x, unsigned from, unsigned to, sf::Color colour) {
    // The ends may come in either order and both are painted, so equal ends still leave one pixel.
    for (unsigned y = std::min(from, to); y <= std::max(from, to); ++y) {
        image.setPixel(x, y, colour);
    }
}

void row(sf::Image& image, const Area& area, unsigned y, sf::Color colour, bool dashed) {
    for (unsigned x = area.left; x < area.left + area.width; ++x) {
        // Four pixels on and four off, counted from the edge of the image and not of the area.
        if (!dashed || (x / 4) % 2 == 0) {
            image.setPixel(x, y, colour);
        }
    }
}

void drawGuides(sf::Image& image, const Area& area, SoundKind kind) {
    fill(image, area, Panel);
    row(image, area, area.rowOf(0.0), Axis, false);
    // For an effect, -3 dB is a gain of 0.708, which puts the lines at about 23197 either side of
    // zero.
    const double peak = math::gainOfDecibels(peakDecibelsOf(kind)) * 32767.0;
    row(image, area, area.rowOf(peak), PeakLine, true);
    row(image, area, area.rowOf(-peak), PeakLine, true);
}

void drawOverview(sf::Image& image, const Area& area, const std::vector<std::int16_t>& samples,
                  SoundKind kind) {
    drawGuides(image, area, kind);
    const std::size_t count = samples.size();
    for (unsigned x = 0; x < area.width; ++x) {
        // Multiplying before dividing spreads the remainder, so the columns together cover the
        // whole sound without drift.
        const std::size_t from = count * x / area.width;
        // One sample into the next column, so that a short sound, with few
        // samples to a column, is drawn as a line and not as dots.
        const std::size_t to =
            std::min(count, std::max(from + 1, count * (x + 1) / area.width) + 1);
        // The range is never empty when there are samples. With 492 samples on 984 columns, column
        // 3 starts at 1 and ends before 3, so it spans samples 1 and 2 and meets its neighbour.
        const auto [low, high] = std::minmax_element(samples.begin() + static_cast<long>(from),
                                                     samples.begin() + static_cast<long>(to));
        column(image, area.left + x, area.rowOf(*low), area.rowOf(*high), Wave);
    }
    const double tick = kind == SoundKind::Effect ? 0.1 : 1.0;
    const double seconds = static_cast<double>(count) / SampleRate;
    // Leaves out both edges: an effect of 0.5 s gets ticks at 0.1 to 0.4 s, the first in column
    // 196. The strict comparison also keeps x inside the area.
    for (int i = 1; i * tick < seconds; ++i) {
        const auto x = static_cast<unsigned>(i * tick / seconds * area.width);
        column(image, area.left + x, area.top + area.height - 8, area.top + area.height - 1, Axis);
    }
}

// Draws `samples` one after another across the area, joined by lines.
void drawMagnified(sf::Image& image, const Area& area, const std::vector<std::int16_t>& samples) {
    for (unsigned x = 0; x < area.width; ++x) {
        const std::size_t i = samples.size() * x / area.width;
        // Runs to the sample where the next column begins, which closes the line between them. The
        // last column would reach one past the end, hence the limit.
        const std::size_t next =
            std::min(samples.size() - 1, samples.size() * (x + 1) / area.width);
        column(image, area.left + x, area.rowOf(samples[i]), area.rowOf(samples[next]), Wave);
    }
}

void drawEnds(sf::Image& image, const Area& area, const std::vector<std::int16_t>& samples,
              SoundKind kind) {
    drawGuides(image, area, kind);
    // A sound shorter than 20 ms is shown whole in both halves; without the limit the iterators
    // below would leave the vector.
    const std::size_t span = std::min(samples.size(), static_cast<std::size_t>(samplesFor(0.02)));
    const std::vector<std::int16_t> head(samples.begin(),
                                         samples.begin() + static_cast<long>(span));
    const std::vector<std::int16_t> tail(samples.end() - static_cast<long>(span), samples.end());
    const bool loop = kind == SoundKind::MusicLoop;
    const unsigned half = area.width / 2;
    // A loop has its end on the left and its start on the right, the order in which they are heard
    // when it repeats, so a step at the seam shows in the middle.
    drawMagnified(image, Area{area.left, area.top, half, area.height}, loop ? tail : head);
    drawMagnified(image, Area{area.left + half, area.top, area.width - half, area.height},
                  loop ? head : tail);
    // Drawn last, so it covers the first column of the right half.
    column(image, area.left + half, area.top, area.top + area.height - 1, loop ? Seam : Axis);
}

} // namespace

sf::Image drawWaveform(const std::vector<std::int16_t>& samples, SoundKind kind) {
    sf::Image image;
    // Three gaps, above, between and below the panels, make the picture 424 pixels high.
    image.create(Width, Gap * 3 + OverviewHeight + EndsHeight, Backdrop);
    const Area overview{Gap, Gap, Width - 2 * Gap, OverviewHeight};
    drawOverview(image, overview, samples, kind);
    const Area ends{Gap, 2 * Gap + OverviewHeight, Width - 2 * Gap, EndsHeight};
    drawEnds(image, ends, samples, kind);
    return image;
}

} // namespace sound
