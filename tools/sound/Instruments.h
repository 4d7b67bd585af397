#pragma once

#include "Signal.h"

#include <cstdint>

// The voices the effects and the music are played on. A pitched instrument
// plays `hz` for `seconds` and then rings out on its own release, so the
// signal it returns is longer than `seconds`.
namespace sound::instruments {

// A soft plucked string: a triangle whose brightness fades as it rings.
Signal pluck(double hz, double seconds);
// Two slightly detuned saws behind a low filter, swelling in and out slowly.
Signal pad(double hz, double seconds);
// A struck metal bar: sine partials at a bell's uneven ratios, the higher
// ones dying first, ringing for about `ring` seconds.
Signal bell(double hz, double ring);
// A round low note: triangle, gently filtered.
Signal bass(double hz, double seconds);
// A breathy sine with a slow vibrato.
Signal flute(double hz, double seconds);
// A narrow square with a little vibrato, for a tune that must cut through.
Signal lead(double hz, double seconds);
// A saw whose filter opens as it is blown.
Signal brass(double hz, double seconds);

// A low sine dropping from `fromHz` to `toHz`: the body of a blow or a drum.
Signal thump(double fromHz, double toHz, double seconds);
// White noise through a filter of fixed cutoff, falling away in `seconds`.
Signal noiseBurst(double lowCut, double highCut, double seconds, std::uint32_t seed);

Signal kick();
Signal snare(std::uint32_t seed);
Signal hat(std::uint32_t seed);

} // namespace sound::instruments
