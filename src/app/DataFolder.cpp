/*
 * Builds the ordered list of folders that may hold the game's data and moves the process into the
 * first one with the marker file. forThisProgram gathers the list through addCandidate, which
 * drops repeats, and enter then walks it in order. File system errors go into error codes rather
 * than exceptions, so a folder that cannot be examined is passed over.
 */
#include "app/DataFolder.h"

#include <cstdlib>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace {

// Empty when the link cannot be read, as on a system without Linux's /proc; the caller must test
// for that.
fs::path executableFolder() {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : executable.parent_path();
}

bool samePlace(const fs::path& a, const fs::path& b) {
    std::error_code error;
    // equivalent needs folders that exist: for two missing ones it fails and gives false, so only
    // their spelling can match them. For existing ones it also sees through symbolic links.
    return a.lexically_normal() == b.lexically_normal() || fs::equivalent(a, b, error);
}

// A place already searched is not searched, nor named, twice.
void addCandidate(std::vector<fs::path>& candidates, const fs::path& folder) {
    for (const fs::path& candidate : candidates) {
        if (samePlace(candidate, folder)) {
            return;
        }
    }
    candidates.push_back(folder);
}

void addBesideExecutable(std::vector<fs::path>& candidates) {
#ifdef CAVECRAWL_INSTALLED_DATA
    const fs::path folder = executableFolder();
    if (!folder.empty()) {
        // An executable in /usr/bin with ../share/cavecrawl gives /usr/share/cavecrawl.
        addCandidate(candidates, (folder / CAVECRAWL_INSTALLED_DATA).lexically_normal());
    }
#else
    (void)candidates;
#endif
}

void addBuildTree(std::vector<fs::path>& candidates) {
#ifdef CAVECRAWL_BUILD_ASSETS
    addCandidate(candidates, CAVECRAWL_BUILD_ASSETS);
#else
    (void)candidates;
#endif
}

} // namespace

const char* const DataFolder::MarkerFile = "font/arial.ttf";

DataFolder::DataFolder(std::vector<fs::path> candidates) : candidates(std::move(candidates)) {}

DataFolder::~DataFolder() = default;

DataFolder DataFolder::forThisProgram() {
    std::vector<fs::path> candidates;
    std::error_code error;
    const fs::path workingDirectory = fs::current_path(error);
    if (!error) {
        candidates.push_back(workingDirectory);
    }
    const char* const chosen = std::getenv("CAVECRAWL_DATA_DIR");
    // An empty value counts as not set.
    if (chosen != nullptr && *chosen != '\0') {
        addCandidate(candidates, fs::absolute(chosen, error).lexically_normal());
    } else {
        addBesideExecutable(candidates);
        addBuildTree(candidates);
    }
    return DataFolder(std::move(candidates));
}

bool DataFolder::enter() const {
    for (const fs::path& candidate : candidates) {
        std::error_code error;
        // Whatever stands at the marker's place counts: a damaged font in the
        // folder the player chose is reported, not silently replaced.
        if (fs::exists(candidate / MarkerFile, error)) {
            // A folder that has the marker but cannot be entered does not end the search; the next
            // candidate is tried.
            fs::current_path(candidate, error);
            if (!error) {
                return true;
            }
        }
    }
    return false;
}

const std::vector<fs::path>& DataFolder::getCandidates() const {
    return candidates;
}

std::string DataFolder::describeCandidates() const {
    std::string text;
    for (const fs::path& candidate : candidates) {
        text += (text.empty() ? "" : ", ") + candidate.string();
    }
    return text;
}
