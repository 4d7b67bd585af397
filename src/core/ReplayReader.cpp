/*
 * Parses a replay's text strictly, line by line, and returns it only once the whole input has
 * passed. readAll() sets the order: version, seed, frame lines until the end line or a cut, then
 * nothing but blank lines. The steps pull their text through nextLine(), which keeps line,
 * lineNumber and lineEnded together, so that fail() can name the current place. Held keys carry
 * over from one frame line to the next in previousKeys, so frame lines make sense only in file
 * order.
 */
#include "core/ReplayReader.h"

#include "core/InvalidArgumentException.h"
#include "core/KeyNames.h"
#include "core/QuotedText.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Whole frames of at most an hour each, at most a billion in a row: enough for
// any real session, and far from what a 64-bit count can hold.
constexpr std::uint64_t maxFrameMicroseconds = 3'600'000'000ull;
constexpr std::uint64_t maxRepeat = 1'000'000'000ull;
constexpr std::uint64_t maxSeed = 4'294'967'295ull;

std::vector<std::string> splitWords(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    std::string word;
    while (stream >> word) {
        words.push_back(word);
    }
    return words;
}

// Plain decimal digits only, no sign, at most max.
bool parseNumber(const std::string& text, std::uint64_t max, std::uint64_t& value) {
    // At most 19 digits, so the value stays below 2^64 and stoull cannot throw for range. Leading
    // zeros count towards the 19.
    if (text.empty() || text.size() > 19 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    value = std::stoull(text);
    return value <= max;
}

std::string inQuotes(const std::string& text) {
    return QuotedText::quote(text, 40);
}

} // namespace

Replay ReplayReader::read(std::istream& in, const std::string& name, int linesBefore) {
    return ReplayReader(in, name, linesBefore).readAll();
}

Replay ReplayReader::readFile(const std::string& path) {
    std::error_code error;
    // On Linux a folder can be opened as a stream and fails only when read, which would pass for
    // an empty file.
    if (std::filesystem::is_directory(path, error)) {
        throw InvalidArgumentException(path + ": is a folder, not a replay file");
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw InvalidArgumentException(path + ": cannot open the replay file");
    }
    return read(file, path);
}

ReplayReader::ReplayReader(std::istream& in, const std::string& name, int linesBefore)
    : in(in), name(name), lineNumber(linesBefore), lineEnded(true) {}

Replay ReplayReader::readAll() {
    readVersion();
    Replay replay(readSeed());
    while (readFrames(replay)) {
    }
    expectNothingAfterEnd();
    return replay;
}

void ReplayReader::readVersion() {
    const std::string expected = "cavecrawl-replay " + std::to_string(Replay::formatVersion);
    if (!nextLine()) {
        fail("the file is empty, not a Cave Crawl replay");
    }
    const std::vector<std::string> words = splitWords(line);
    if (words.size() != 2 || words[0] != "cavecrawl-replay") {
        fail("not a Cave Crawl replay (the first line should be \"" + expected + "\")");
    }
    // Compared as text, so "01" is refused for version 1.
    if (words[1] != std::to_string(Replay::formatVersion)) {
        fail("replay version " + inQuotes(words[1]) + " is not supported; this game plays \"" +
             expected + "\"");
    }
}

std::uint32_t ReplayReader::readSeed() {
    if (!nextLine()) {
        fail("the replay ends before its seed line (the file is cut short)");
    }
    const std::vector<std::string> words = splitWords(line);
    std::uint64_t seed = 0;
    if (words.size() != 2 || words[0] != "seed" || !parseNumber(words[1], maxSeed, seed)) {
        fail("expected \"seed N\" with N from 0 to 4294967295, found " + inQuotes(line));
    }
    return static_cast<std::uint32_t>(seed);
}

bool ReplayReader::readFrames(Replay& replay) {
    if (!nextLine()) {
        replay.markCut(lineNumber);
        return false;
    }
    const std::vector<std::string> words = splitWords(line);
    // Tested before lineEnded, because an end line is accepted without its line end; readEnd()
    // then compares its number with the frames read.
    if (!words.empty() && words[0] == "end") {
        readEnd(words, replay);
        return false;
    }
    // A last line of 1666 may be the start of 16667, so it is dropped.
    if (!lineEnded) {
        replay.markCut(lineNumber);
        return false;
    }
    readFrameLine(words, replay);
    return true;
}

void ReplayReader::readEnd(const std::vector<std::string>& words, const Replay& replay) {
    std::uint64_t count = 0;
    if (words.size() != 2 || !parseNumber(words[1], INT64_MAX, count)) {
        fail("expected \"end N\" with the number of frames, found " + inQuotes(line));
    }
    if (count != static_cast<std::uint64_t>(replay.getFrameCount())) {
        fail("the end line counts " + words[1] + " frames but the replay holds " +
             std::to_string(replay.getFrameCount()));
    }
}

void ReplayReader::readFrameLine(const std::vector<std::string>& words, Replay& replay) {
    // An empty line between frames is a fault, unlike one after the end line.
    if (words.empty() || words.size() > 3) {
        fail("expected a frame: microseconds, optional keys, optional *count; found " +
             inQuotes(line));
    }
    std::uint64_t microseconds = 0;
    if (!parseNumber(words[0], maxFrameMicroseconds, microseconds)) {
        fail("bad frame time " + inQuotes(words[0]) + " (whole microseconds from 0 to 3600000000)");
    }
    std::size_t next = 1;
    // Without a keys word the keys of the line before still hold: "16667 - *3" and then "16667"
    // make four frames with no key held.
    if (next < words.size() && words[next][0] != '*') {
        previousKeys = readKeys(words[next++]);
    }
    std::uint64_t count = 1;
    // The tests run left to right: the star, the number, zero, and then the step past this word,
    // which must reach the end. "16667 *2 -" fails at the last one, as next becomes 2 of 3 words.
    if (next < words.size() &&
        (words[next][0] != '*' || !parseNumber(words[next].substr(1), maxRepeat, count) ||
         count == 0 || ++next != words.size())) {
        fail("bad repeat count " + inQuotes(words.back()) + " (a * and 1 to 1000000000)");
    }
    replay.addFrames(sf::microseconds(static_cast<sf::Int64>(microseconds)), previousKeys,
                     static_cast<std::int64_t>(count));
}

KeySet ReplayReader::readKeys(const std::string& word) const {
    KeySet keys;
    if (word == "-") {
        return keys;
    }
    std::istringstream names(word);
    std::string keyName;
    while (std::getline(names, keyName, '+')) {
        const auto key = KeyNames::fromName(keyName);
        if (!key) {
            fail("unknown key " + inQuotes(keyName) + " in " + inQuotes(word));
        }
        keys.set(static_cast<std::size_t>(*key));
    }
    // getline gives no empty last piece after a closing +, so the loop alone would let it through.
    if (word.back() == '+') {
        fail("unknown key \"\" in " + inQuotes(word));
    }
    return keys;
}

void ReplayReader::expectNothingAfterEnd() {
    while (nextLine()) {
        if (!splitWords(line).empty()) {
            fail("text after the \"end\" line: " + inQuotes(line));
        }
    }
}

bool ReplayReader::nextLine() {
    if (!std::getline(in, line)) {
        ++lineNumber;
        return false;
    }
    ++lineNumber;
    // getline stops at a line end without setting eof, so eof after a successful read means the
    // text ran out first.
    lineEnded = !in.eof();
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return true;
}

std::string ReplayReader::describeCut(const std::string& name, const Replay& replay,
                                      std::int64_t framesPlayed) {
    return name + ":" + std::to_string(replay.getCutLine()) +
           ": the recording is cut short here (no \"end\" line); " + std::to_string(framesPlayed) +
           " frames played";
}

void ReplayReader::fail(const std::string& problem) const {
    throw InvalidArgumentException(name + ":" + std::to_string(lineNumber) + ": " + problem);
}
