#pragma once

#include "Mix.h"
#include "Signal.h"

#include <functional>
#include <string>

namespace sound {

// Plays a note of `hz` held for `seconds`; unpitched ones are given 0 Hz.
using Instrument = std::function<Signal(double hz, double seconds)>;

// Plays one line of a tune on an instrument, a step of `stepSeconds` per
// space-separated token, from `startSeconds` on:
//
//   "A4"  starts a note (see noteHz),
//   "-"   holds the note before one step longer,
//   "."   is a step of rest,
//   "x"   strikes an unpitched instrument.
//
// Throws std::invalid_argument naming a token it does not know.
void playLine(Mix& mix, const std::string& line, double stepSeconds, const Instrument& instrument,
              double gain, double startSeconds = 0.0);

// The number of steps in a line.
int stepsIn(const std::string& line);

} // namespace sound
