#pragma once

#include "Signal.h"

#include <cstdint>
#include <vector>

namespace sound {

// Voices laid out in time and summed: a one-shot effect, or a music loop
// whose end leads back into its start.
class Mix {
public:
    // What is added past the end of an effect is dropped.
    static Mix effect(double seconds);
    // What is added past the end of a loop comes round to its start, so that
    // a note ringing over the seam goes on into the next time round and the
    // last sample leads into the first as any two neighbours do.
    static Mix loop(double seconds);

    void add(const Signal& signal, double atSeconds, double gain = 1.0);
    // Mixes in `repeats` copies of what is there now, each `delay` seconds
    // after the one before and `feedback` times as loud.
    void echo(double delay, double feedback, int repeats);

    bool loops() const { return looping; }
    const Signal& samples() const { return mixed; }

    // The finished 16-bit samples, scaled so that the loudest one peaks at
    // `peakDecibels` (below 0) relative to full scale. An effect ends soon
    // after it has died away to 60 dB below its peak, however long its mix,
    // and is faded in and out over a few milliseconds, so that it starts and
    // ends at exactly zero.
    std::vector<std::int16_t> toPcm(double peakDecibels) const;

private:
    Mix(double seconds, bool looping);

    void addAt(const Signal& signal, long start, double gain);

    Signal mixed;
    bool looping;
};

} // namespace sound
