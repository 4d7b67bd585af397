/*
 * Sums signals into one buffer whose length is fixed when the mix is made, then turns a copy of it
 * into 16-bit samples. Adding and echoing both end in addAt, which drops or wraps positions
 * outside the buffer. An echo repeats only what has been added so far, so the order of add and
 * echo calls changes the result. For an effect, toPcm filters, trims, fades and then scales; a
 * loop is only scaled.
 */
#include "Mix.h"

#include "Filter.h"
#include "PortableMath.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sound {

namespace {

constexpr double FadeInSeconds = 0.002;
constexpr double FadeOutSeconds = 0.01;
// Below this, an effect's tail is inaudible under anything else in the game.
constexpr double SilenceDecibels = -60.0;
// Slow drifts of coarse noise push the speaker without being heard.
constexpr double SubsonicCutoff = 15.0;

// A raised cosine from 0 to 1 over `length` samples.
double fadeCurve(std::size_t position, std::size_t length) {
    // Callers loop below `length`, so it is never zero here. With 44 samples, position 0 gives 0
    // and position 22 gives 0.5.
    const double progress = static_cast<double>(position) / static_cast<double>(length);
    return 0.5 - 0.5 * math::cosineOfTurns(0.5 * progress);
}

double peakOf(const Signal& samples) {
    double peak = 0.0;
    for (double sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    // toPcm divides by the peak, so an all-zero or infinite signal is refused here.
    if (!(peak > 0.0) || !std::isfinite(peak)) {
        throw std::logic_error("a sound is silent or not a number");
    }
    return peak;
}

void removeSubsonic(Signal& samples) {
    Filter highPass(Filter::Mode::HighPass);
    for (double& sample : samples) {
        sample = highPass.process(sample, SubsonicCutoff, 0.0);
    }
}

// Ends the samples one fade after the last one that can still be heard.
void trimSilence(Signal& samples) {
    const double audible = peakOf(samples) * math::gainOfDecibels(SilenceDecibels);
    const auto last = std::find_if(samples.rbegin(), samples.rend(),
                                   [audible](double sample) { return std::abs(sample) > audible; });
    // The distance from the reverse end is the index plus one: a last audible sample at 999 gives
    // 1000, and the 221 samples of fade make at most 1221.
    const auto heard = static_cast<std::size_t>(samples.rend() - last);
    samples.resize(
        std::min(samples.size(), heard + static_cast<std::size_t>(samplesFor(FadeOutSeconds))));
}

void fadeEnds(Signal& samples) {
    const std::size_t in =
        std::min(samples.size(), static_cast<std::size_t>(samplesFor(FadeInSeconds)));
    const std::size_t out =
        std::min(samples.size(), static_cast<std::size_t>(samplesFor(FadeOutSeconds)));
    for (std::size_t i = 0; i < in; ++i) {
        samples[i] *= fadeCurve(i, in);
    }
    for (std::size_t i = 0; i < out; ++i) {
        samples[samples.size() - 1 - i] *= fadeCurve(i, out);
    }
}

} // namespace

Mix::Mix(double seconds, bool looping)
    : mixed(static_cast<std::size_t>(samplesFor(seconds))), looping(looping) {
    if (mixed.empty()) {
        throw std::invalid_argument("a mix needs at least one sample");
    }
}

Mix Mix::effect(double seconds) {
    return Mix(seconds, false);
}

Mix Mix::loop(double seconds) {
    return Mix(seconds, true);
}

void Mix::addAt(const Signal& signal, long start, double gain) {
    const long size = static_cast<long>(mixed.size());
    for (std::size_t i = 0; i < signal.size(); ++i) {
        long position = start + static_cast<long>(i);
        if (looping) {
            // % keeps the sign of its left side, hence the added `size`: with 100 samples, -3
            // becomes 97 and 205 becomes 5.
            position = ((position % size) + size) % size;
        } else if (position < 0 || position >= size) {
            continue;
        }
        mixed[static_cast<std::size_t>(position)] += signal[i] * gain;
    }
}

void Mix::add(const Signal& signal, double atSeconds, double gain) {
    addAt(signal, samplesFor(atSeconds), gain);
}

void Mix::echo(double delay, double feedback, int repeats) {
    // A copy, because addAt writes into `mixed` and would otherwise read its own echoes back.
    const Signal dry = mixed;
    double gain = 1.0;
    for (int repeat = 1; repeat <= repeats; ++repeat) {
        gain *= feedback;
        addAt(dry, static_cast<long>(repeat) * samplesFor(delay), gain);
    }
}

std::vector<std::int16_t> Mix::toPcm(double peakDecibels) const {
    if (!(peakDecibels < 0.0)) {
        throw std::invalid_argument("a sound must peak below full scale");
    }
    Signal finished = mixed;
    // Trimming or fading a loop would change its length and leave a dip at its seam.
    if (!looping) {
        removeSubsonic(finished);
        trimSilence(finished);
        fadeEnds(finished);
    }
    // Measured last, since filtering and fading can change the peak. At -3 dB the loudest sample
    // lands near 23197.
    const double scale = math::gainOfDecibels(peakDecibels) * 32767.0 / peakOf(finished);
    std::vector<std::int16_t> pcm(finished.size());
    std::transform(finished.begin(), finished.end(), pcm.begin(), [scale](double sample) {
        return static_cast<std::int16_t>(std::lround(sample * scale));
    });
    return pcm;
}

} // namespace sound
