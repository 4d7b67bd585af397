#pragma once

#include <filesystem>
#include <optional>

// Where the files a player keeps live: the settings under the XDG
// configuration folder ($XDG_CONFIG_HOME, or ~/.config), records and saved
// runs under the XDG data folder ($XDG_DATA_HOME, or ~/.local/share), each
// in a folder "cavecrawl". Read from the environment at every call.
class PlayerFolders {
public:
    // Nothing when neither the variable nor HOME gives an absolute folder.
    static std::optional<std::filesystem::path> configFolder();
    static std::optional<std::filesystem::path> dataFolder();

private:
    static std::optional<std::filesystem::path> folder(const char* variable, const char* underHome);
};
