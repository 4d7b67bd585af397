/*
 * Turns the settings file into a Settings and back. load reads the whole file, parse applies each
 * line it understands and lists the others as problems, and format writes text that parse can read
 * again. A file with problems is set aside before a fresh one is written, so what the player typed
 * is not lost. The keeping flag links load and save: when load has to leave the file where it is,
 * later saves do nothing until another load.
 */
#include "core/SettingsFile.h"

#include "core/KeyNames.h"
#include "core/NumberText.h"
#include "core/PlayerFolders.h"
#include "core/QuotedText.h"
#include "core/SafeFile.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <utility>

namespace {

// Also strips the carriage return that std::getline leaves on a line ending in CR LF; without
// that, "on\r" would not match "on".
std::string trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return "";
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::optional<bool> readSwitch(const std::string& value) {
    if (value == "on") {
        return true;
    }
    if (value == "off") {
        return false;
    }
    return std::nullopt;
}

const char* switchText(bool on) {
    return on ? "on" : "off";
}

// One unknown or reserved name rejects the whole list, so an action never gets half of its keys.
// An empty value is rejected too, while a comma after the last name is harmless, as std::getline
// finds nothing behind it.
std::optional<std::vector<sf::Keyboard::Key>> readKeys(const std::string& value) {
    std::vector<sf::Keyboard::Key> keys;
    std::istringstream names(value);
    std::string name;
    while (std::getline(names, name, ',')) {
        const auto key = KeyNames::fromName(trim(name));
        if (!key || KeyBindings::isReserved(*key)) {
            return std::nullopt;
        }
        keys.push_back(*key);
    }
    if (keys.empty()) {
        return std::nullopt;
    }
    return keys;
}

// Applies one "name = value" of a section; false when it is not understood.
bool apply(Settings& settings, const std::string& section, const std::string& name,
           const std::string& value) {
    if (section == "sound" && name == "volume") {
        int volume = 0;
        // Out-of-range volumes are refused, not clamped: 100 is taken, but 101 leaves
        // settings.volume as it was and makes the line a problem.
        if (!parseNumber(value.c_str(), volume) || volume < 0 || volume > Settings::maxVolume) {
            return false;
        }
        settings.volume = volume;
        return true;
    }
    if ((section == "sound" && name == "sound") || (section == "display" && name == "fullscreen")) {
        const auto on = readSwitch(value);
        if (on) {
            (section == "sound" ? settings.soundOn : settings.fullscreen) = *on;
        }
        return on.has_value();
    }
    if (section == "display" && name == "scaling" && (value == "crisp" || value == "stretch")) {
        settings.scaling = value == "crisp" ? Settings::Scaling::Crisp : Settings::Scaling::Stretch;
        return true;
    }
    return false;
}

// A [keys] line held back until the whole file is read, with its line number for reporting a
// clash.
struct KeyLine {
    int line;
    KeyBindings::Action action;
    std::vector<sf::Keyboard::Key> keys;
};

// The line of the first key that another action has too.
int findClash(const std::vector<KeyLine>& lines, const KeyBindings& keys) {
    // Expects the bindings with every key line already applied. If no listed key turns out to be
    // held by another action, the first key line is named, or 0 when there is none.
    for (const KeyLine& keyLine : lines) {
        for (const sf::Keyboard::Key key : keyLine.keys) {
            const auto holder = keys.actionOf(key);
            if (holder && *holder != keyLine.action) {
                return keyLine.line;
            }
        }
    }
    return lines.empty() ? 0 : lines.front().line;
}

std::string describeLine(const std::string& line) {
    return QuotedText::quote(line) + " is not understood";
}

// Some editors begin a UTF-8 file with one; it belongs to no line.
void skipByteOrderMark(std::string& line) {
    const std::string mark = "\xEF\xBB\xBF";
    if (line.compare(0, mark.size(), mark) == 0) {
        line.erase(0, mark.size());
    }
}

const char* const defaultsUsed = "the game uses the default for what it could not read";

} // namespace

SettingsFile::SettingsFile(std::filesystem::path path) : path(std::move(path)) {}

// Without a configuration folder the path is empty: load then gives the defaults and save returns
// false without a report.
std::filesystem::path SettingsFile::defaultPath() {
    const auto folder = PlayerFolders::configFolder();
    return folder ? *folder / "settings.ini" : std::filesystem::path();
}

const std::filesystem::path& SettingsFile::getPath() const {
    return path;
}

Settings SettingsFile::load(std::ostream& report) {
    // Set anew on each load, as an earlier one may have cleared it; the save at the end of this
    // method depends on it.
    keeping = true;
    const SafeFile::Contents contents = path.empty() ? SafeFile::Contents() : SafeFile::read(path);
    if (contents.result == SafeFile::Contents::Result::Missing) {
        return Settings();
    }
    if (contents.result == SafeFile::Contents::Result::Refused) {
        keeping = false;
        report << SafeFile::describeRefusal(path, contents.why)
               << "; the game uses the default settings and keeps no change to them" << std::endl;
        return Settings();
    }
    std::istringstream in(contents.text);
    std::vector<Problem> problems;
    const bool read = contents.result == SafeFile::Contents::Result::Read;
    const Settings settings = read ? parse(in, problems) : Settings();
    // A failed read goes on below just as a file with problems does: it is reported and set aside,
    // with the defaults as its settings.
    if (read && problems.empty()) {
        return settings;
    }
    report << path.string();
    if (!read) {
        report << ": cannot be read (" << contents.why << ")";
    } else {
        report << ":" << problems.front().line << ": " << problems.front().text;
        // Only the first problem is spelled out: with three, the report ends in "(and 2 more
        // lines)".
        if (problems.size() > 1) {
            report << " (and " << problems.size() - 1 << " more lines)";
        }
    }
    const SafeFile::Aside aside = SafeFile::setAside(path);
    if (aside.path.empty()) {
        // Written over, the file would be lost: it stays as the player left it.
        keeping = false;
        report << "; " << defaultsUsed << ", and keeps no change, as the file cannot be set aside ("
               << aside.why << ")" << std::endl;
        return settings;
    }
    report << "; " << defaultsUsed << " and keeps the file as " << aside.path.filename().string()
           << std::endl;
    // Must follow setAside, or it would replace the player's file. The new file holds what was
    // understood, so the next load need not report the same lines again.
    save(settings, report);
    return settings;
}

bool SettingsFile::keepsChanges() const {
    return keeping;
}

bool SettingsFile::save(const Settings& settings, std::ostream& report) const {
    // Silent, as this is no new failure: there is no path, or load has already reported that
    // changes are not kept.
    if (path.empty() || !keeping) {
        return false;
    }
    const std::string problem = SafeFile::write(path, format(settings));
    if (!problem.empty()) {
        report << problem << "; the settings are kept for this run only" << std::endl;
    }
    return problem.empty();
}

// A later line for the same setting overrides an earlier one. Settings that no line sets keep
// their defaults.
Settings SettingsFile::parse(std::istream& in, std::vector<Problem>& problems) {
    Settings settings;
    std::vector<KeyLine> keyLines;
    std::string section;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (number == 1) {
            skipByteOrderMark(line);
        }
        const std::string text = trim(line);
        if (text.empty() || text[0] == '#' || text[0] == ';') {
            continue;
        }
        // A lone "[" fails this test, so the text has at least two characters and size() - 2
        // cannot wrap around.
        if (text.front() == '[' && text.back() == ']') {
            section = trim(text.substr(1, text.size() - 2));
            if (section != "sound" && section != "display" && section != "keys") {
                // The unknown name stays in section, so the settings under it are reported as well
                // rather than applied to the section before.
                problems.push_back({number, "unknown section " + QuotedText::escape(text)});
            }
            continue;
        }
        const auto equals = text.find('=');
        // Without "=", equals is npos and std::min makes the whole line the name. Only the first
        // "=" splits, so "volume = 50" gives "volume" and "50".
        const std::string name = trim(text.substr(0, std::min(equals, text.size())));
        const std::string value = equals == std::string::npos ? "" : trim(text.substr(equals + 1));
        const auto action = KeyBindings::fromName(name);
        const auto keys = readKeys(value);
        // A [keys] line with an unknown action or a bad key list falls through to apply, which
        // knows no such section and returns false, making it a problem.
        if (equals != std::string::npos && section == "keys" && action && keys) {
            keyLines.push_back({number, *action, *keys});
        } else if (equals == std::string::npos || !apply(settings, section, name, value)) {
            problems.push_back({number, describeLine(text)});
        }
    }
    // All at once: an action may take a key that a later line frees.
    for (const KeyLine& keyLine : keyLines) {
        settings.keys.setKeys(keyLine.action, keyLine.keys);
    }
    if (!settings.keys.isValid()) {
        // findClash needs the clashing bindings, so it runs before they are reset. The sound and
        // display settings already read are kept.
        problems.push_back({findClash(keyLines, settings.keys),
                            "a key is bound to two actions, so every key is the default one"});
        settings.keys = KeyBindings();
    }
    // The clash is found last but may belong to an earlier line: problems at 12 and then 9 become
    // 9 and 12, and load reports the front one.
    std::stable_sort(problems.begin(), problems.end(),
                     [](const Problem& a, const Problem& b) { return a.line < b.line; });
    return settings;
}

// The section names, setting names and values must match what parse and apply compare against, or
// the game would reject its own file at the next start.
std::string SettingsFile::format(const Settings& settings) {
    std::ostringstream out;
    out << "# Cave Crawl's settings, written by the game whenever one changes in Options.\n"
        << "# Keys are named as in the README; an action may have several, comma-separated.\n"
        << "[sound]\n"
        << "volume = " << settings.volume << "\n"
        << "sound = " << switchText(settings.soundOn) << "\n"
        << "[display]\n"
        << "fullscreen = " << switchText(settings.fullscreen) << "\n"
        << "scaling = " << (settings.scaling == Settings::Scaling::Crisp ? "crisp" : "stretch")
        << "\n"
        << "[keys]\n";
    for (int action = 0; action < KeyBindings::ActionCount; ++action) {
        const auto bound = static_cast<KeyBindings::Action>(action);
        out << KeyBindings::getName(bound) << " =";
        const auto& keys = settings.keys.getKeys(bound);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // Two keys come out as "name = A, B"; readKeys splits at the comma and trims the
            // space.
            out << (i == 0 ? " " : ", ") << KeyNames::toName(keys[i]);
        }
        out << "\n";
    }
    return out.str();
}
