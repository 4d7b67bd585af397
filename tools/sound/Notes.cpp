/*
 * Turns a note name into its distance from A4 in semitones, and that into a frequency, twelve
 * semitones doubling it. The whole name is checked before anything is computed from it.
 */
#include "Notes.h"

#include "PortableMath.h"

#include <stdexcept>

namespace sound {

namespace {

// Semitones above C of the letters A to G.
constexpr int LetterSemitones[] = {9, 11, 0, 2, 4, 5, 7};

int semitonesAboveA4(const std::string& name) {
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') {
        throw std::invalid_argument("not a note: \"" + name + "\"");
    }
    int semitone = LetterSemitones[name[0] - 'A'];
    std::size_t octaveAt = 1;
    if (name[1] == '#' || name[1] == 'b') {
        semitone += name[1] == '#' ? 1 : -1;
        octaveAt = 2;
    }
    if (name.size() != octaveAt + 1 || name[octaveAt] < '0' || name[octaveAt] > '8') {
        throw std::invalid_argument("not a note: \"" + name + "\"");
    }
    const int octave = name[octaveAt] - '0';
    // Octaves count from C and A is 9 above it: "C4" gives -9, "Bb5" gives 12 + 10 - 9 = 13.
    return (octave - 4) * 12 + semitone - 9;
}

} // namespace

double noteHz(const std::string& name) {
    return 440.0 * math::exp2(semitonesAboveA4(name) / 12.0);
}

} // namespace sound
