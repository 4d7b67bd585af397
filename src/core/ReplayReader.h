#pragma once

#include "core/KeySet.h"
#include "core/Replay.h"

#include <istream>
#include <string>
#include <vector>

// Reads the text form of a replay that ReplayWriter describes. Every fault is
// reported as an InvalidArgumentException whose message names the file and
// the line ("replay.txt:3: ..."), and nothing of a faulty file is played.
class ReplayReader {
public:
    // name is only used in messages.
    static Replay read(std::istream& in, const std::string& name);
    static Replay readFile(const std::string& path);

private:
    ReplayReader(std::istream& in, const std::string& name);

    Replay readAll();
    void readVersion();
    std::uint32_t readSeed();
    // False at the "end" line; throws when the file stops before it.
    bool readFrames(Replay& replay);
    void readEnd(const std::vector<std::string>& words, const Replay& replay);
    void readFrameLine(const std::vector<std::string>& words, Replay& replay);
    KeySet readKeys(const std::string& word) const;
    void expectNothingAfterEnd();

    bool nextLine();
    [[noreturn]] void fail(const std::string& problem) const;

    std::istream& in;
    std::string name;
    std::string line;
    int lineNumber;
    KeySet previousKeys;
};
