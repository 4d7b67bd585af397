/*
 * Turns the command line into an Options value, or throws an InvalidArgumentException whose text
 * tells the player what is wrong. parse looks each option up, fetches its value where one is due
 * and hands both to apply. Only after the last word does checkCombination judge the options
 * together, so their order does not matter. recordsPath and savePath work out which files are
 * used, and checkFilesApart asks these same methods, so that it compares the paths the rest of the
 * program is given.
 */
#include "app/Options.h"

#include "app/RunSaveKeeper.h"

#include "core/InvalidArgumentException.h"
#include "core/RecordingFile.h"
#include "core/RecordsFile.h"
#include "core/SafeFile.h"
#include "core/SettingsFile.h"

#include <algorithm>
#include <set>

namespace {

// Each name listed here needs its own branch in apply: the last else there takes whatever is left
// as the replay file, so an option added only here would silently set that.
bool takesValue(const std::string& option) {
    return option == "--seed" || option == "--record" || option == "--replay" ||
           option == "--fps" || option == "--screenshots" || option == "--redraw" ||
           option == "--volume" || option == "--records-file" || option == "--save-file";
}

// A flag comes without a value, so its branch in apply must stand before the first one that reads
// value.
bool isFlag(const std::string& option) {
    return option == "--help" || option == "-h" || option == "--version" ||
           option == "--headless" || option == "--mute" || option == "--fullscreen" ||
           option == "--records" || option == "--continue";
}

std::uint64_t parseWholeNumber(const std::string& option, const std::string& value,
                               std::uint64_t max) {
    // Ten digits at most keep stoull from overflowing, as the largest number is then 9999999999.
    // The digit test also refuses signs and leading spaces, which stoull would accept: "-1" would
    // wrap round to a huge number. Leading zeros count towards the ten.
    const bool digitsOnly = !value.empty() && value.size() <= 10 &&
                            value.find_first_not_of("0123456789") == std::string::npos;
    if (!digitsOnly || std::stoull(value) > max) {
        throw InvalidArgumentException(option + " needs a whole number from 0 to " +
                                       std::to_string(max) + ", not \"" + value + "\"");
    }
    return std::stoull(value);
}

// A file the game reads or writes, as a message names it.
struct GameFile {
    std::string name;
    std::filesystem::path path;
    bool written;
};

// Meant for both "--record" and "--record's partial file". The second test is needed because
// "--records-file" begins with "--record" too.
bool isRecording(const GameFile& file) {
    return file.name.rfind("--record", 0) == 0 && file.name.rfind("--records", 0) != 0;
}

// The older messages for the pairs that were told apart by their spelling.
std::string describeSharing(const GameFile& first, const GameFile& second) {
    // The tests rely on the order in which checkFilesApart lists the files: replay, recording,
    // records file, run save. A pair never arrives the other way round, so only one order is
    // tested.
    if (first.name == "--replay" && isRecording(second)) {
        return "--record would overwrite the replay it plays";
    }
    if ((first.name == "--replay" || isRecording(first)) && second.name == "--records-file") {
        return "--records-file would write into a recording";
    }
    if (second.name == "--save-file" && first.name.rfind("--", 0) == 0) {
        return "--save-file would write into another file of the game";
    }
    return first.name + " and " + second.name + " are one file, " +
           second.path.lexically_normal().string() + ": each needs a file of its own";
}

} // namespace

Options Options::parse(const std::vector<std::string>& arguments) {
    Options options;
    std::set<std::string> given;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (!takesValue(option) && !isFlag(option)) {
            throw InvalidArgumentException("unknown option \"" + option + "\"");
        }
        // -h is entered as --help, so giving both spellings is refused as a repeat. The message
        // names the spelling that came second.
        if (!given.insert(option == "-h" ? "--help" : option).second) {
            throw InvalidArgumentException(option + " is given twice");
        }
        std::optional<std::string> value;
        if (takesValue(option)) {
            if (i + 1 >= arguments.size()) {
                throw InvalidArgumentException(option + " needs a value");
            }
            // The next word is the value whatever it looks like: "--record --mute" records into a
            // file called --mute. Moving i on keeps the loop from reading the value as an option.
            value = arguments[++i];
        }
        options.apply(option, value);
    }
    options.checkCombination();
    return options;
}

// The ranges and defaults are written out by hand here, so a change to maxSeed, maxFps, maxVolume
// or a default needs a change to this text as well.
std::string Options::usage() {
    return "Usage: cavecrawl [options]\n"
           "  --help, -h       show this list and exit\n"
           "  --version        print the game's name and version and exit\n"
           "  --records        print the ten best ended runs and exit (no window needed)\n"
           "  --records-file FILE\n"
           "                   keep the records of ended runs in FILE (and read them\n"
           "                   from it) instead of $XDG_DATA_HOME/cavecrawl/records.tsv;\n"
           "                   replays keep no records without it\n"
           "  --continue       continue the kept run at once (the main menu's Continue)\n"
           "  --save-file FILE keep the run to continue in FILE instead of\n"
           "                   $XDG_DATA_HOME/cavecrawl/run.save; without it, replays\n"
           "                   and recordings keep no run (a recording holds what it\n"
           "                   needs to play again, and a kept run is not in it)\n"
           "  --seed N         make the whole run follow from N (0 to 2147483647);\n"
           "                   without it the run is seeded from the clock\n"
           "  --record FILE    write everything needed to replay the run to FILE\n"
           "                   (into FILE.partial until the game ends)\n"
           "  --replay FILE    play a recorded run back and print a summary at its end;\n"
           "                   one cut short plays up to the cut and ends with status 1\n"
           "  --headless       with --replay: play without a window, drawing off screen\n"
           "  --screenshots DIR\n"
           "                   with --headless: save a picture of each screen the replay\n"
           "                   shows into DIR (main menu, dungeon, chest, battle with a\n"
           "                   fireball, equipment; game over or victory, the run's\n"
           "                   summary, records); names the screens it never showed\n"
           "                   and ends with status 1\n"
           "  --fps N          pace the window to N frames a second (0 to 1000,\n"
           "                   0: vertical synchronisation only; default 60)\n"
           "  --redraw WHEN    \"changes\" (the default) draws a frame only when the\n"
           "                   picture changes or the window was uncovered;\n"
           "                   \"always\" draws every frame\n"
           "  --mute           start with the sound off (M turns it on and off)\n"
           "  --volume N       loudness of sound and music, 0 to 100 (default: the\n"
           "                   Options screen's setting, first 60)\n"
           "  --fullscreen     start fullscreen (F11 or Alt+Enter switches)\n"
           "The last three are for this run only: the Options screen's settings, kept in\n"
           "$XDG_CONFIG_HOME/cavecrawl/settings.ini, stay as they are.\n";
}

std::filesystem::path Options::recordsPath() const {
    if (!recordsFile.empty()) {
        std::error_code error;
        // A relative name is resolved against the working directory at the time of the call, so
        // the answer changes once the process moves elsewhere, as DataFolder::enter makes it do.
        const std::filesystem::path path = std::filesystem::absolute(recordsFile, error);
        return error ? std::filesystem::path(recordsFile) : path.lexically_normal();
    }
    // A replay is a run played before: keeping it would count it twice.
    return replayFile.empty() ? RecordsFile::defaultPath() : std::filesystem::path();
}

std::filesystem::path Options::savePath() const {
    if (!saveFile.empty()) {
        std::error_code error;
        const std::filesystem::path path = std::filesystem::absolute(saveFile, error);
        return error ? std::filesystem::path(saveFile) : path.lexically_normal();
    }
    // A recording must hold all its run: one continued from a save would not.
    const bool plainGame = replayFile.empty() && recordFile.empty() && !headless;
    return plainGame ? RunSaveKeeper::defaultPath() : std::filesystem::path();
}

// The order of the branches matters. Flags come first, as they have no value to read; then the
// options that check their value themselves; then one test for empty values that covers all the
// file and folder names after it.
void Options::apply(const std::string& option, const std::optional<std::string>& value) {
    if (option == "--help" || option == "-h") {
        help = true;
    } else if (option == "--version") {
        version = true;
    } else if (option == "--records") {
        records = true;
    } else if (option == "--continue") {
        continueRun = true;
    } else if (option == "--headless") {
        headless = true;
    } else if (option == "--mute") {
        mute = true;
    } else if (option == "--fullscreen") {
        fullscreen = true;
    } else if (option == "--volume") {
        // parseWholeNumber has already held the number to the maximum, so the narrowing cast loses
        // nothing.
        volume = static_cast<int>(parseWholeNumber(option, *value, maxVolume));
    } else if (option == "--seed") {
        seed = static_cast<std::uint32_t>(parseWholeNumber(option, *value, maxSeed));
    } else if (option == "--fps") {
        fps = static_cast<int>(parseWholeNumber(option, *value, maxFps));
    } else if (option == "--redraw") {
        if (*value != "always" && *value != "changes") {
            throw InvalidArgumentException("--redraw takes \"always\" or \"changes\", not \"" +
                                           *value + "\"");
        }
        redrawAlways = *value == "always";
    } else if (value->empty()) {
        throw InvalidArgumentException(
            option + (option == "--screenshots" ? " needs a folder name" : " needs a file name"));
    } else if (option == "--record") {
        recordFile = *value;
    } else if (option == "--screenshots") {
        screenshotFolder = *value;
    } else if (option == "--records-file") {
        recordsFile = *value;
    } else if (option == "--save-file") {
        saveFile = *value;
    } else {
        // Only --replay gets here, since parse has turned unknown options away.
        replayFile = *value;
    }
}

void Options::checkCombination() const {
    if (headless && replayFile.empty()) {
        throw InvalidArgumentException("--headless needs --replay: nobody could play the game");
    }
    // As --headless itself needs --replay, this makes --screenshots need both.
    if (!screenshotFolder.empty() && !headless) {
        throw InvalidArgumentException("--screenshots needs --headless: the pictures are taken "
                                       "off screen");
    }
    if (seed && !replayFile.empty()) {
        throw InvalidArgumentException("--seed and --replay do not go together: a replay "
                                       "brings its own seed");
    }
    checkFilesApart();
    if (continueRun && !replayFile.empty()) {
        throw InvalidArgumentException("--continue and --replay do not go together: a replay "
                                       "plays its own run");
    }
}

// Compares the files of this run pair by pair and throws at the first two that are one file. Empty
// paths are left out, so a replay without --records-file has no records file to clash with.
void Options::checkFilesApart() const {
    std::vector<GameFile> files;
    const auto add = [&files](const std::string& name, const std::filesystem::path& path,
                              bool written) {
        if (!path.empty()) {
            files.push_back({name, path, written});
        }
    };
    add("--replay", replayFile, false);
    if (!recordFile.empty()) {
        add("--record", recordFile, true);
        // The recording goes into this file first, so a clash with it does damage even though the
        // player never typed its name.
        add("--record's partial file", RecordingFile::partialPathFor(recordFile), true);
    }
    // A name that begins with "--" marks a file the player chose; the sorting below and
    // describeSharing both go by that.
    add(recordsFile.empty() ? "the records file" : "--records-file", recordsPath(), true);
    add(saveFile.empty() ? "the run save" : "--save-file", savePath(), true);
    if (!headless) {
        add("the settings file", SettingsFile::defaultPath(), true);
    }
    // Moves the files the player named to the front, otherwise keeping the order, so that a
    // message starts with the option to change: "--save-file and the records file are one file".
    std::stable_partition(files.begin(), files.end(),
                          [](const GameFile& file) { return file.name.rfind("--", 0) == 0; });
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Starting after i compares each pair once and no file with itself.
        for (std::size_t j = i + 1; j < files.size(); ++j) {
            // One written file is enough for a clash, as writing it would destroy what the other
            // holds. Only --replay is entered as not written.
            if ((files[i].written || files[j].written) &&
                SafeFile::isSameFile(files[i].path, files[j].path)) {
                throw InvalidArgumentException(describeSharing(files[i], files[j]));
            }
        }
    }
}
