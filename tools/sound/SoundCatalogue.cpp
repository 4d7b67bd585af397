/*
 * Lists the sounds by file name, renders them and checks the finished samples. renderSounds calls
 * each entry's maker, converts the mix at the peak level for its kind and passes the result to
 * problemsWith, which describes faults as text and returns an empty string when it finds none. A
 * wrong kind or a reported problem throws, so the caller gets the full list or nothing.
 */
#include "SoundCatalogue.h"

#include "Effects.h"
#include "Music.h"
#include "PortableMath.h"
#include "Signal.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace sound {

namespace {

constexpr double EffectShortest = 0.05;
constexpr double EffectLongest = 1.5;
constexpr double LoopShortest = 8.0;
constexpr double LoopLongest = 16.0;
// An effect is faded over its last 10 ms; the 10 ms before must already be
// this much quieter than its peak (20 dB).
constexpr double TailShare = 0.1;
// The seam of a loop is compared with the 20 ms on either side of it.
constexpr double SeamNeighbourhood = 0.02;

// Looks at the half-open range [from, to). Widening to int first gives -32768 the magnitude 32768,
// which 16 bits cannot hold.
int peakOf(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
    int peak = 0;
    for (std::size_t i = from; i < to; ++i) {
        peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    }
    return peak;
}

// Two 16-bit samples can lie up to 65535 apart, so the difference is taken in int.
int jump(const std::vector<std::int16_t>& samples, std::size_t i, std::size_t j) {
    return std::abs(static_cast<int>(samples[i]) - static_cast<int>(samples[j]));
}

// `samples` must not be empty; problemsWith returns before this call if it is.
std::string effectProblems(const std::vector<std::int16_t>& samples, int peak) {
    std::string problems;
    if (samples.front() != 0 || samples.back() != 0) {
        problems += "does not start and end at zero\n";
    }
    const auto fade = static_cast<std::size_t>(samplesFor(0.01));
    const auto tail = static_cast<std::size_t>(samplesFor(0.01));
    // Keeps the unsigned subtractions below from wrapping round. Sounds of 442 samples or fewer
    // skip this check, but they are far below EffectShortest and already reported for their
    // length.
    if (samples.size() > fade + tail) {
        const std::size_t end = samples.size() - fade;
        // The window ends where the fade begins: of 1000 samples it covers 558 to 778. With a peak
        // of 23197, anything above about 2319 there is reported.
        if (peakOf(samples, end - tail, end) > TailShare * peak) {
            problems += "is still sounding when it ends: cut off\n";
        }
    }
    return problems;
}

// Finds the largest step between neighbouring samples just after the start and just before the
// end, and allows the step from last to first to be as large but no larger. If the largest is 900,
// a seam of 900 passes and one of 1200 is reported.
std::string loopProblems(const std::vector<std::int16_t>& samples) {
    const auto near = static_cast<std::size_t>(samplesFor(SeamNeighbourhood));
    const std::size_t last = samples.size() - 1;
    int largest = 0;
    for (std::size_t i = 0; i + 1 < near; ++i) {
        largest =
            std::max({largest, jump(samples, i, i + 1), jump(samples, last - i - 1, last - i)});
    }
    if (jump(samples, last, 0) > largest) {
        return "jumps at its seam by " + std::to_string(jump(samples, last, 0)) +
               ", more than anywhere near it (" + std::to_string(largest) + ")\n";
    }
    return "";
}

} // namespace

const std::vector<CatalogueEntry>& soundCatalogue() {
    using Kind = SoundKind;
    // Built once, on the first call. Entries hold the functions that make the mixes, so nothing is
    // rendered until renderSounds calls them, in this order. A sound must be listed here to be
    // rendered.
    static const std::vector<CatalogueEntry> catalogue = {
        {"menu-move.wav", Kind::Effect, effects::menuMove},
        {"menu-confirm.wav", Kind::Effect, effects::menuConfirm},
        {"chest-open.wav", Kind::Effect, effects::chestOpen},
        {"stairs.wav", Kind::Effect, effects::stairs},
        {"enemy-appears.wav", Kind::Effect, effects::enemyAppears},
        {"battle-start.wav", Kind::Effect, effects::battleStart},
        {"hit-physical.wav", Kind::Effect, effects::hitPhysical},
        {"hit-element1.wav", Kind::Effect, effects::hitElement1},
        {"hit-element2.wav", Kind::Effect, effects::hitElement2},
        {"hit-element3.wav", Kind::Effect, effects::hitElement3},
        {"hit-element4.wav", Kind::Effect, effects::hitElement4},
        {"heal.wav", Kind::Effect, effects::heal},
        {"fireball.wav", Kind::Effect, effects::fireball},
        {"fighter-falls.wav", Kind::Effect, effects::fighterFalls},
        {"victory.wav", Kind::Effect, effects::victory},
        {"defeat.wav", Kind::Effect, effects::defeat},
        {"game-over.wav", Kind::Effect, effects::gameOver},
        {"spider-cry.wav", Kind::Effect, effects::spiderCry},
        {"spider-falls.wav", Kind::Effect, effects::spiderFalls},
        {"sporeling-cry.wav", Kind::Effect, effects::sporelingCry},
        {"sporeling-falls.wav", Kind::Effect, effects::sporelingFalls},
        {"warden-cry.wav", Kind::Effect, effects::wardenCry},
        {"warden-falls.wav", Kind::Effect, effects::wardenFalls},
        {"spring.wav", Kind::Effect, effects::spring},
        {"loot.wav", Kind::Effect, effects::loot},
        {"map-open.wav", Kind::Effect, effects::mapOpen},
        {"map-close.wav", Kind::Effect, effects::mapClose},
        {"music-cave.wav", Kind::MusicLoop, music::cave},
        {"music-battle.wav", Kind::MusicLoop, music::battle},
    };
    return catalogue;
}

// Used both to scale a sound and to check it, so the two cannot disagree. Full scale times the
// gain is about 23197 for an effect and 16422 for a loop.
double peakDecibelsOf(SoundKind kind) {
    return kind == SoundKind::Effect ? -3.0 : -6.0;
}

std::string problemsWith(const std::vector<std::int16_t>& samples, SoundKind kind) {
    if (samples.empty()) {
        return "is empty\n";
    }
    const bool effect = kind == SoundKind::Effect;
    std::string problems;
    const double seconds = static_cast<double>(samples.size()) / SampleRate;
    // The limits themselves are allowed: an effect of 33075 samples lasts exactly 1.5 s and
    // passes.
    if (seconds < (effect ? EffectShortest : LoopShortest) ||
        seconds > (effect ? EffectLongest : LoopLongest)) {
        problems += "lasts " + std::to_string(seconds) + " s\n";
    }
    const int peak = peakOf(samples, 0, samples.size());
    const double target = math::gainOfDecibels(peakDecibelsOf(kind)) * 32767.0;
    // Leaves 0.1 dB either way for rounding: an effect may peak from about 22932 to 23465.
    if (peak < target * math::gainOfDecibels(-0.1) || peak > target * math::gainOfDecibels(0.1)) {
        problems += "peaks at " + std::to_string(peak) + " instead of about " +
                    std::to_string(static_cast<int>(target)) + "\n";
    }
    // Problems are collected rather than returned at the first, so one message can name several.
    return problems + (effect ? effectProblems(samples, peak) : loopProblems(samples));
}

std::vector<RenderedSound> renderSounds() {
    std::vector<RenderedSound> sounds;
    for (const CatalogueEntry& entry : soundCatalogue()) {
        const Mix mix = entry.make();
        // The mix's own flag decides whether toPcm trims and fades, while the listed kind decides
        // the peak level and the checks. They must agree, or an effect would be judged as a loop.
        if (mix.loops() != (entry.kind == SoundKind::MusicLoop)) {
            throw std::logic_error(entry.file + " is listed as the wrong kind of sound");
        }
        RenderedSound sound{entry.file, entry.kind, mix.toPcm(peakDecibelsOf(entry.kind))};
        const std::string problems = problemsWith(sound.samples, sound.kind);
        if (!problems.empty()) {
            // The first sound with a problem ends the run, and the sounds already rendered are
            // discarded.
            throw std::logic_error(entry.file + ":\n" + problems);
        }
        sounds.push_back(std::move(sound));
    }
    return sounds;
}

} // namespace sound
