#pragma once

#include "core/KeySet.h"
#include "core/Replay.h"

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

// Reads the text form of a replay that ReplayWriter describes. Every fault is
// reported as an InvalidArgumentException whose message names the file and
// the line ("replay.txt:3: ..."), and nothing of a faulty file is played.
//
// A file that simply stops before its "end" line, as a recording does when
// the game is killed while it records, is no fault: it is read up to its
// last whole line and marked cut there (Replay::isCut). A last line without
// its line end may have been cut inside, so it is left out.
class ReplayReader {
public:
    // name is only used in messages; linesBefore counts lines of the file
    // read before the replay begins, so that messages name the file's lines.
    static Replay read(std::istream& in, const std::string& name, int linesBefore = 0);
    static Replay readFile(const std::string& path);
    // Where a cut replay stopped, in the form of the messages above, with the
    // frames that were played of it.
    static std::string describeCut(const std::string& name, const Replay& replay,
                                   std::int64_t framesPlayed);

private:
    ReplayReader(std::istream& in, const std::string& name, int linesBefore);

    Replay readAll();
    void readVersion();
    std::uint32_t readSeed();
    // False at the "end" line or at the cut.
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
    // Whether the line read last had its line end.
    bool lineEnded;
    KeySet previousKeys;
};
