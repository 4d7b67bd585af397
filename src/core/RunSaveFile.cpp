/*
 * Writes a kept run as text and reads it back. write puts out the header lines and hands the same
 * stream to a ReplayWriter for the frames; read takes the lines in the same order through
 * HeaderReader and leaves the rest of the stream to ReplayReader. A change to the header's lines
 * or their order therefore has to be made in write, read and headerLines together. gameVersionOf
 * looks at the first two lines alone.
 */
#include "core/RunSaveFile.h"

#include "core/InvalidArgumentException.h"
#include "core/QuotedText.h"
#include "core/ReplayReader.h"
#include "core/ReplayWriter.h"

#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <vector>

namespace {

const std::string formatWord = "cavecrawl-save";
// The lines before the frames begin.
const int headerLines = 7;

// Reads the header line by line, naming the file's line in every fault.
class HeaderReader {
public:
    HeaderReader(std::istream& in, const std::string& name) : in(in), name(name) {}

    // The rest of the line that starts with the word.
    std::string field(const std::string& word) {
        if (!std::getline(in, line)) {
            fail("the save ends before its \"" + word + "\" line (the file is cut short)");
        }
        ++lineNumber;
        // All of them: a field kept with one would not read back as itself.
        while (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // The word needs one space and at least one more character after it: "game 0.1.0" gives
        // "0.1.0", while "game " and "games 1" are faults.
        if (line.compare(0, word.size() + 1, word + " ") != 0 || line.size() == word.size() + 1) {
            fail("expected \"" + word + " ...\", found " + QuotedText::quote(line, 40));
        }
        return line.substr(word.size() + 1);
    }

    std::uint64_t number(const std::string& word, std::uint64_t max) {
        const std::string text = field(word);
        // Nineteen digits fit in 64 bits, so the length check keeps std::stoull from overflowing,
        // and the digit check keeps out signs and spaces, which it would accept. Both have to come
        // before the conversion. The text is not empty, as field refuses that.
        if (text.size() > 19 || text.find_first_not_of("0123456789") != std::string::npos ||
            std::stoull(text) > max) {
            fail("\"" + word + "\" needs a whole number from 0 to " + std::to_string(max));
        }
        return std::stoull(text);
    }

    [[noreturn]] void fail(const std::string& problem) const {
        throw InvalidArgumentException(name + ":" + std::to_string(lineNumber) + ": " + problem);
    }

private:
    std::istream& in;
    // A reference, so the string given to the constructor has to outlive the reader.
    const std::string& name;
    std::string line;
    int lineNumber = 0;
};

std::string latchedText(const std::vector<bool>& latched) {
    std::string text;
    for (const bool action : latched) {
        text += action ? '1' : '0';
    }
    // field refuses a line with nothing after its word, so an empty list needs a mark of its own.
    // {false, true} becomes "01".
    return text.empty() ? "-" : text;
}

std::vector<bool> readLatched(HeaderReader& header) {
    const std::string text = header.field("latched");
    std::vector<bool> latched;
    if (text == "-") {
        return latched;
    }
    if (text.find_first_not_of("01") != std::string::npos || text.size() > 16) {
        header.fail("\"latched\" needs up to 16 digits 0 or 1, or \"-\"");
    }
    for (const char digit : text) {
        latched.push_back(digit == '1');
    }
    return latched;
}

void readFormat(HeaderReader& header) {
    const std::string expected = std::to_string(RunSave::formatVersion);
    const std::string format = header.field(formatWord);
    if (format != expected) {
        header.fail("save format " + QuotedText::quote(format, 20) +
                    " is another version's; this game reads \"" + formatWord + " " + expected +
                    "\"");
    }
}

} // namespace

void RunSaveFile::write(std::ostream& out, const RunSave& save) {
    // The seed base goes out as unsigned because number takes digits alone: -1 is written as
    // 4294967295, and read casts it back to -1.
    out << formatWord << ' ' << RunSave::formatVersion << '\n'
        << "game " << save.gameVersion << '\n'
        << "random " << save.randomState << '\n'
        << "engine " << save.engineState << '\n'
        << "seed-base " << static_cast<std::uint32_t>(save.seedBase) << '\n'
        << "latched " << latchedText(save.latched) << '\n'
        << "check " << save.check << '\n';
    ReplayWriter frames(out, save.frames.getSeed());
    for (const Replay::Run& run : save.frames.getRuns()) {
        for (std::int64_t i = 0; i < run.count; ++i) {
            frames.addFrame(run.frameTime, run.keys);
        }
    }
    frames.finish();
}

std::string RunSaveFile::toText(const RunSave& save) {
    std::ostringstream text;
    write(text, save);
    return text.str();
}

RunSave RunSaveFile::read(std::istream& in, const std::string& name) {
    HeaderReader header(in, name);
    readFormat(header);
    RunSave save;
    save.gameVersion = header.field("game");
    save.randomState = static_cast<std::uint32_t>(
        header.number("random", std::numeric_limits<std::uint32_t>::max()));
    save.engineState = header.field("engine");
    std::istringstream engineText(save.engineState);
    // Filled only to test the text, which is itself what the save keeps. The extraction fails on a
    // number that the engine's type cannot hold.
    std::minstd_rand0 engine;
    // Nothing may follow the number, or the state written back would differ.
    if (save.engineState.find_first_not_of("0123456789") != std::string::npos ||
        !(engineText >> engine)) {
        header.fail("\"engine\" needs the state of the level-up engine, a whole number");
    }
    save.seedBase = static_cast<std::int32_t>(static_cast<std::uint32_t>(
        header.number("seed-base", std::numeric_limits<std::uint32_t>::max())));
    save.latched = readLatched(header);
    save.check = header.field("check");
    save.frames = ReplayReader::read(in, name, headerLines);
    // The reader hands back a cut replay instead of throwing, so the fault is raised here.
    if (save.frames.isCut()) {
        throw InvalidArgumentException(name + ":" + std::to_string(save.frames.getCutLine()) +
                                       ": the save stops before its \"end\" line");
    }
    return save;
}

std::optional<std::string> RunSaveFile::gameVersionOf(std::istream& in) {
    std::string format;
    std::string game;
    // Only the word of the first line is checked, not its number, so that a save in another format
    // still tells its game.
    if (!std::getline(in, format) || !std::getline(in, game) ||
        format.compare(0, formatWord.size() + 1, formatWord + " ") != 0 ||
        game.compare(0, 5, "game ") != 0 || game.size() == 5) {
        return std::nullopt;
    }
    if (!game.empty() && game.back() == '\r') {
        game.pop_back();
    }
    return game.substr(5);
}
