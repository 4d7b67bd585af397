#pragma once

#include "Mix.h"

// The two music loops. Each is a whole number of bars, and whatever rings
// past its end is mixed back into its start, so it repeats without a seam.
namespace sound::music {

// Calm, low and in A minor, at 75 beats a minute: a slow pad, a plucked
// arpeggio with a long echo, a soft flute and water dripping.
Mix cave();

// Faster and tense, in E minor at 150 beats a minute: drums, a driving bass,
// a running arpeggio and a square-wave tune.
Mix battle();

} // namespace sound::music
