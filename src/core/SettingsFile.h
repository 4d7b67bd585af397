#pragma once

#include "core/Settings.h"

#include <filesystem>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

// The player's settings as a small text file that people may read and edit:
//
//     [sound]
//     volume = 60
//     sound = on
//     [display]
//     fullscreen = off
//     scaling = crisp
//     [keys]
//     walk-up = Up
//     confirm = Space, Enter
//
// A setting the file leaves out keeps its default. A file that cannot be
// read, or holds a line the game does not understand, never stops the game:
// the game starts with what it could read and the defaults for the rest,
// names the file and the first bad line once, keeps the damaged file as
// settings.ini.bad (or settings.ini.bad.1, ...: see SafeFile::setAside) and
// writes a clean one. What is no file at all (a folder, a FIFO) is named
// and left as it is, and the defaults are used without being saved.
class SettingsFile {
public:
    struct Problem {
        int line;
        std::string text;
    };

    explicit SettingsFile(std::filesystem::path path);

    // $XDG_CONFIG_HOME/cavecrawl/settings.ini, or under ~/.config; empty
    // when neither is known.
    static std::filesystem::path defaultPath();
    const std::filesystem::path& getPath() const;

    // A missing file gives the defaults and says nothing.
    Settings load(std::ostream& report);
    // Whether changes may be saved: not after a load that found something it
    // must leave as it is (no file, or a damaged one it could not set aside).
    bool keepsChanges() const;
    // False (and one line on the report) when the file could not be written;
    // false at once while changes are not kept.
    bool save(const Settings& settings, std::ostream& report) const;

    // What the text says, on top of the defaults; each line not understood
    // is a problem and leaves its setting as it was.
    static Settings parse(std::istream& in, std::vector<Problem>& problems);
    static std::string format(const Settings& settings);

private:
    std::filesystem::path path;
    bool keeping = true;
};
