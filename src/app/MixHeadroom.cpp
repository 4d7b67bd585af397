/*
 * Measures sounds as envelopes of peak levels and works out the gain at which a new voice fits
 * beside those playing. fittingGain walks the coming sound stretch by stretch and asks
 * loudestDuring for the highest level of each voice in that time. A voice only points to its
 * envelope, which must not be null and must outlive the call.
 */
#include "app/MixHeadroom.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

const float fullScale = 32768.f;

// The stretch that a moment of a sound lies in.
std::size_t stretchAt(float seconds) {
    // Decided in floating point: an offset can be neither negative nor endless.
    const float stretch = std::floor(std::max(seconds, 0.f) * MixHeadroom::stretchesPerSecond);
    // Converting a float too large for the integer type is undefined, so a huge offset is capped
    // first.
    return stretch < 1e9f ? static_cast<std::size_t>(stretch) : std::size_t{1'000'000'000};
}

} // namespace

MixHeadroom::Envelope MixHeadroom::measure(const sf::Int16* samples, std::size_t count,
                                           unsigned channels, unsigned sampleRate) {
    Envelope envelope;
    if (samples == nullptr || channels == 0 || sampleRate == 0) {
        return envelope;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t frame = i / channels;
        // At 44100 Hz in stereo, sample 88200 is frame 44100 and falls into stretch 50.
        const auto stretch = static_cast<std::size_t>(frame * stretchesPerSecond / sampleRate);
        if (stretch >= envelope.size()) {
            envelope.resize(stretch + 1, 0.f);
        }
        // -32768 is full scale too.
        const float level = std::abs(static_cast<float>(samples[i])) / fullScale;
        envelope[stretch] = std::max(envelope[stretch], level);
    }
    return envelope;
}

float MixHeadroom::peak(const Envelope& envelope) {
    return envelope.empty() ? 0.f : *std::max_element(envelope.begin(), envelope.end());
}

float MixHeadroom::fittingGain(const Envelope& coming, float wanted,
                               const std::vector<Voice>& playing, float room) {
    float gain = wanted;
    for (std::size_t stretch = 0; stretch < coming.size(); ++stretch) {
        // A silent stretch sets no bound, and dividing by its level would be a division by zero.
        if (coming[stretch] <= 0.f) {
            continue;
        }
        float taken = 0.f;
        for (const Voice& voice : playing) {
            taken += voice.gain * loudestDuring(voice, stretch);
        }
        // With room 0.9, 0.5 taken and a coming level of 0.8, the gain is at most 0.5. Once the
        // room is overfull the bound turns negative, which the return raises to 0.
        gain = std::min(gain, (room - taken) / coming[stretch]);
    }
    return std::max(gain, 0.f);
}

float MixHeadroom::loudestDuring(const Voice& voice, std::size_t stretch) {
    const Envelope& envelope = *voice.envelope;
    // For a voice 1 second in and stretch 0, first is 50 and last is 52 + 1, so stretches 50 to 53
    // are searched.
    const std::size_t first = stretchAt(voice.offsetSeconds) + stretch;
    // The coming stretch ends a stretch later; the voice may be late by the lateness.
    const std::size_t last = stretchAt(voice.offsetSeconds + latenessSeconds) + stretch + 1;
    if (first >= envelope.size()) {
        return 0.f;
    }
    const auto end =
        envelope.begin() + static_cast<std::ptrdiff_t>(std::min(last + 1, envelope.size()));
    return *std::max_element(envelope.begin() + static_cast<std::ptrdiff_t>(first), end);
}
