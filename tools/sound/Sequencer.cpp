/*
 * Splits a line into tokens, gathers them into notes with a start step and a length, and adds what
 * the instrument renders for each to the mix. The whole line is parsed before the first note is
 * played, so a bad token leaves the mix untouched.
 */
#include "Sequencer.h"

#include "Notes.h"

#include <sstream>
#include <stdexcept>
#include <vector>

namespace sound {

namespace {

std::vector<std::string> tokensOf(const std::string& line) {
    std::vector<std::string> tokens;
    std::istringstream stream(line);
    for (std::string token; stream >> token;) {
        tokens.push_back(token);
    }
    return tokens;
}

struct Note {
    int step;
    int steps;
    double hz;
};

std::vector<Note> notesOf(const std::string& line) {
    std::vector<Note> notes;
    bool holding = false;
    const std::vector<std::string> tokens = tokensOf(line);
    for (int step = 0; step < static_cast<int>(tokens.size()); ++step) {
        const std::string& token = tokens[static_cast<std::size_t>(step)];
        if (token == "-") {
            // A hold at the start of a line or after a rest is refused, which also ensures that
            // `notes` has a last element to lengthen.
            if (!holding) {
                throw std::invalid_argument("\"-\" holds no note in \"" + line + "\"");
            }
            ++notes.back().steps;
        } else if (token == ".") {
            holding = false;
        } else {
            // "A4 - . x" becomes a note at step 0 lasting 2 steps and a 0 Hz strike at step 3.
            notes.push_back(Note{step, 1, token == "x" ? 0.0 : noteHz(token)});
            holding = true;
        }
    }
    return notes;
}

} // namespace

void playLine(Mix& mix, const std::string& line, double stepSeconds, const Instrument& instrument,
              double gain, double startSeconds) {
    for (const Note& note : notesOf(line)) {
        mix.add(instrument(note.hz, note.steps * stepSeconds),
                startSeconds + note.step * stepSeconds, gain);
    }
}

int stepsIn(const std::string& line) {
    return static_cast<int>(tokensOf(line).size());
}

} // namespace sound
