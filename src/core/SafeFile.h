#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <string>

// The one place where the game touches a file the player keeps (the run
// save, the records, the settings, a recording).
//
// Only a regular file, or a link to one, is ever read, written or set aside.
// Whatever else stands at the path (a folder, a device, a FIFO, a socket, a
// link to nothing) is looked at, never opened for writing, never read past
// that look, never renamed and never waited on: the caller names it and
// leaves it as it is. A link is followed: the file it leads to is read and
// replaced, and the link stays.
//
// A new content goes to a temporary file beside the file, is flushed to the
// disk and then takes the old file's place in one rename, so a crash leaves
// the old file or the new one, whole.
class SafeFile {
public:
    // What stands at a path.
    struct Look {
        enum class Kind { Nothing, File, Other };
        Kind kind = Kind::Nothing;
        // A File's own path: the path, or where the link standing there leads.
        std::filesystem::path file;
        // A File's permission bits.
        unsigned mode = 0;
        // What an Other is, as the player reads it: "a FIFO", "a link to nothing".
        std::string what;
    };
    // Never opens anything. A path that cannot be looked at (a folder on the
    // way is missing or cannot be searched) holds Nothing.
    static Look look(const std::filesystem::path& path);
    // "PATH is a FIFO, not a file; it is left as it is".
    static std::string describeRefusal(const std::filesystem::path& path, const std::string& what);

    struct Contents {
        enum class Result { Missing, Read, Refused, Failed };
        Result result = Result::Missing;
        // What was read, up to the limit.
        std::string text;
        // Refused: what stands there ("a FIFO"); Failed: why ("Permission denied").
        std::string why;
    };
    // Reads the file, at most limit bytes of it.
    static Contents read(const std::filesystem::path& path,
                         std::size_t limit = std::numeric_limits<std::size_t>::max());

    // Opens the file for reading and adding to its end, making it (0666
    // less the umask) when missing. The descriptor, or -1 and what went
    // wrong, naming the path; the folder must be there.
    struct Opened {
        int descriptor = -1;
        std::string problem;
    };
    static Opened openToAppend(const std::filesystem::path& path);

    // Writes the contents, making the folder when it is missing. A new file
    // gets the usual permissions (0666 less the umask); a file written anew
    // keeps its own. Empty when it worked, else what went wrong, naming the
    // path.
    static std::string write(const std::filesystem::path& path, const std::string& contents);

    struct Aside {
        // Where the file went; empty when it could not be moved.
        std::filesystem::path path;
        // Why it could not ("Read-only file system", "it is a FIFO, not a file").
        std::string why;
    };
    // Keeps a file the game cannot use under a name of its own beside it:
    // NAME.TAG, or else the first of NAME.TAG.1, NAME.TAG.2, ... that is
    // free. Nothing already there is ever replaced, not even by another game
    // setting a file aside at the same moment. A link is moved as a link:
    // the file it leads to stays as it is.
    static Aside setAside(const std::filesystem::path& path, const std::string& tag = "bad");

    // Removes what write() leaves beside the file when the game is killed
    // before its rename: regular files named ".NAME.XXXXXX" (six letters or
    // digits). Only for a game that knows no other is writing the file (see
    // LockFile). The number removed.
    static int removeLeftovers(const std::filesystem::path& path);

    // Whether the two paths name one file: the same file where both are
    // there (a link and its file, two hard links), else the same place once
    // links and "." and ".." in the folders above are followed.
    static bool isSameFile(const std::filesystem::path& a, const std::filesystem::path& b);

    // Makes the folder and the folders above it when missing. Empty when it
    // is there, else "FOLDER: cannot make the folder (why)".
    static std::string makeFolder(const std::filesystem::path& folder);
};
