#pragma once

#include <SFML/Config.hpp>

#include <cstddef>
#include <vector>

// Keeps what the game's sounds add up to under full scale. It knows each
// sound by its envelope, the loudest sample of every fiftieth of a second;
// a voice about to start may do so at the gain at which, from then on, it and
// every voice still playing, at their gains, never add up to more than the
// room the mix has for them.
//
// The sum is taken as if every sound came out of one channel at its full
// level, as a centred sound does on a mono device, and with the samples of
// every voice at their loudest at once: what holds then holds on every
// output layout (stereo gives a centred sound less in each channel).
class MixHeadroom {
public:
    // The loudest sample of each stretch, 0 to 1.
    using Envelope = std::vector<float>;

    struct Voice {
        const Envelope* envelope;
        // How far the voice has played.
        float offsetSeconds;
        float gain;
    };

    static constexpr int stretchesPerSecond = 50;
    // A voice starts at the mixer's next pass, and the offsets of the voices
    // playing were read before: by then they may have played on for up to
    // two passes of OpenAL's mixer (about 23 ms each).
    static constexpr float latenessSeconds = 0.05f;

    // Of 16-bit samples, interleaved when there are several channels.
    static Envelope measure(const sf::Int16* samples, std::size_t count, unsigned channels,
                            unsigned sampleRate);
    // The loudest sample of the whole sound.
    static float peak(const Envelope& envelope);

    // The highest gain, at most wanted and at least 0, at which a voice of
    // the coming sound may start now so that from now on it and the voices
    // playing never add up to more than room.
    static float fittingGain(const Envelope& coming, float wanted,
                             const std::vector<Voice>& playing, float room);

private:
    // The loudest a voice may be while the coming sound plays its stretch.
    static float loudestDuring(const Voice& voice, std::size_t stretch);
};
