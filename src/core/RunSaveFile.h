#pragma once

#include "core/RunSave.h"

#include <istream>
#include <optional>
#include <ostream>
#include <string>

// The text form of a kept run, a plain file that a player may copy to another
// machine:
//
//     cavecrawl-save 1
//     game 0.1.0
//     random 2864148073
//     engine 1059386466
//     seed-base 1734239999
//     latched 000010
//     check random 93847 level 2 scenes 3 top dungeon battles 1 played 53.1066
//     cavecrawl-replay 1
//     seed 1734239999
//     16667 - *3
//     end 3
//
// Its first two lines stay the same in every later version of the format, so
// that a save from any version can be told by the game that made it. The
// frames follow in the replay's own form (see ReplayWriter), and a file that
// stops before their "end" line is damaged: a save is written whole or not at all.
class RunSaveFile {
public:
    static void write(std::ostream& out, const RunSave& save);
    static std::string toText(const RunSave& save);
    // Every fault throws InvalidArgumentException naming the file and line
    // ("run.save:3: ..."), a file of another format version too. Whichever
    // game version wrote it is read: the caller decides whether to play it.
    static RunSave read(std::istream& in, const std::string& name);
    // The version of the game that wrote the save, from its first two lines;
    // nothing when they are not those of a save.
    static std::optional<std::string> gameVersionOf(std::istream& in);
};
