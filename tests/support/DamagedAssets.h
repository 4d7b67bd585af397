/*
 * Builds throwaway copies of the test assets in which chosen files are broken in one chosen way.
 * Constructing a Folder clears its path, copies the whole asset tree there and then calls damage
 * on each listed file, so the source assets stay untouched. Its destructor deletes the copy, so it
 * must outlive whatever reads from its path. The two tables hold no state between calls and serve
 * as lists to loop over when choosing files and kinds of damage.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Copies of the test asset folder with files damaged the ways a download, a
// full disk or a careless hand damages them.
namespace damaged_assets {

enum class Damage { Missing, Empty, Garbage, HeaderThenGarbage, Truncated, Directory };

struct DamageKind {
    Damage damage;
    const char* name;
};

// The text beside each kind is a readable label, with spaces and a comma in it; damage looks only
// at the enum value.
inline const std::vector<DamageKind>& everyDamage() {
    static const std::vector<DamageKind> kinds = {
        {Damage::Missing, "missing"},
        {Damage::Empty, "empty"},
        {Damage::Garbage, "garbage"},
        {Damage::HeaderThenGarbage, "real header, then garbage"},
        {Damage::Truncated, "cut in half"},
        {Damage::Directory, "a directory in its place"}};
    return kinds;
}

// Every file the game reads, relative to its data folder.
inline const std::vector<std::string>& everyDataFile() {
    // Built on the first call and shared from then on, so the returned reference stays valid until
    // the program exits. The entries are relative so that they can be joined to a copy's path.
    static const std::vector<std::string> files = {"font/arial.ttf",
                                                   "data/localization_en.txt",
                                                   "shader/spriteSheetAnimation.frag",
                                                   "texture/TileMap.png",
                                                   "texture/skeleton-large.png",
                                                   "texture/bat.png",
                                                   "texture/rogue.png",
                                                   "texture/target.png",
                                                   "texture/fireball.png",
                                                   "texture/battle-background.png",
                                                   "texture/game-over.png",
                                                   "texture/menu.png",
                                                   "texture/menu-selected.png",
                                                   "texture/equipment-menu.png",
                                                   "texture/equipment-selected.png",
                                                   "texture/spider.png",
                                                   "texture/map-spider.png",
                                                   "texture/sporeling.png",
                                                   "texture/map-sporeling.png",
                                                   "texture/warden.png",
                                                   "texture/map-warden.png",
                                                   "texture/victory.png"};
    return files;
}

inline std::string readBytes(const std::filesystem::path& path) {
    // Binary mode keeps each byte as it is. A file that cannot be opened yields an empty string,
    // not an error.
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Bytes without any structure: no format signature, no line ends to speak of.
inline std::string garbage(std::size_t size) {
    std::string bytes(size, '\0');
    // The starting state is fixed, so the same size gives the same bytes in each run and a failing
    // test can be repeated. Unsigned arithmetic wraps around, which the generator relies on.
    unsigned state = 12345u;
    for (char& byte : bytes) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<char>((state >> 16) & 0xff);
    }
    return bytes;
}

// Replaces the file in place. The original bytes must be read before the removal, since two of the
// kinds are made from them.
inline void damage(const std::filesystem::path& file, Damage kind) {
    namespace fs = std::filesystem;
    const std::string original = readBytes(file);
    fs::remove(file);
    std::string bytes;
    switch (kind) {
    case Damage::Missing:
        // Leaving here matters: the write at the end would create the file again.
        return;
    case Damage::Directory:
        fs::create_directories(file);
        return;
    case Damage::Empty:
        break;
    case Damage::Garbage:
        bytes = garbage(4096);
        break;
    case Damage::HeaderThenGarbage:
        // A file shorter than 64 bytes is kept whole before the garbage, because substr stops at
        // the end.
        bytes = original.substr(0, 64) + garbage(4096);
        break;
    case Damage::Truncated:
        // Integer division rounds down: 101 bytes leave the first 50, and a single byte leaves
        // none.
        bytes = original.substr(0, original.size() / 2);
        break;
    }
    std::ofstream(file, std::ios::binary) << bytes;
}

// A fresh copy of the test assets under the temporary folder, with the given
// files damaged; removed again when it goes out of scope.
class Folder {
public:
    Folder(const std::string& name, const std::vector<std::string>& files, Damage kind)
        : path(std::filesystem::temp_directory_path() /
               ("cavecrawl-damaged-" + name + "-" + std::to_string(::getpid()))) {
        // The process id keeps parallel test processes apart, but two Folders with the same name
        // in one process share a path, so the second would wipe the first. Clearing also removes
        // what an earlier run left under that path.
        std::filesystem::remove_all(path);
        std::filesystem::copy(CAVECRAWL_TEST_ASSETS, path,
                              std::filesystem::copy_options::recursive);
        for (const std::string& file : files) {
            // Names must be relative, as joining an absolute one would discard path. A name listed
            // twice is damaged twice: cut in half, 100 bytes become 50, then 25.
            damage(path / file, kind);
        }
    }
    ~Folder() { std::filesystem::remove_all(path); }
    // A copy would delete the same folder a second time, while the other object still used it.
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    const std::filesystem::path path;
};

} // namespace damaged_assets
