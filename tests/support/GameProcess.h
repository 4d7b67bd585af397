#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// The built game, run as a separate process in a folder of the test's choice.
struct GameProcess {
    bool exited = false;
    int status = -1;
    std::string standardOutput;
    std::string standardError;

    static std::string readFile(const std::filesystem::path& path) {
        std::ifstream file(path);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // Runs the game in folder until it ends; its output is kept in the folder too.
    static GameProcess runIn(const std::filesystem::path& folder) {
        const std::string command = "cd '" + folder.string() + "' && '" CAVECRAWL_GAME_BINARY
                                    "' >stdout.txt 2>stderr.txt";
        const int result = std::system(command.c_str());
        GameProcess process;
        process.exited = WIFEXITED(result);
        process.status = process.exited ? WEXITSTATUS(result) : -1;
        process.standardOutput = readFile(folder / "stdout.txt");
        process.standardError = readFile(folder / "stderr.txt");
        return process;
    }
};
