/*
 * Runs a program through the shell, waits for it and returns how it ended along with what it
 * printed. The output goes through two files in a temporary folder, which are read back before the
 * folder is deleted. The calling process blocks meanwhile.
 */
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// A program of the build (the game, a tool) run as a separate process until
// it ends, with its output captured.
struct ProcessRun {
    bool exited = false;
    // Stays -1 unless the command exited normally, so read it together with exited.
    int status = -1;
    std::string standardOutput;
    std::string standardError;

    static std::string readFile(const std::filesystem::path& path) {
        std::ifstream file(path);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // Runs program with the arguments (each quoted) inside workingFolder.
    static ProcessRun run(const std::filesystem::path& program,
                          const std::vector<std::string>& arguments,
                          const std::filesystem::path& workingFolder) {
        // Named by process id alone, so within one process only one run may be under way at a
        // time.
        const std::filesystem::path output = std::filesystem::temp_directory_path() /
                                             ("cavecrawl-output-" + std::to_string(::getpid()));
        std::filesystem::create_directories(output);
        std::string command = "cd '" + workingFolder.string() + "' && '" + program.string() + "'";
        for (const std::string& argument : arguments) {
            // Single quotes keep spaces and shell characters literal; an argument must therefore
            // not contain a single quote itself.
            command += " '" + argument + "'";
        }
        command += " >'" + (output / "out").string() + "' 2>'" + (output / "err").string() + "'";
        const int result = std::system(command.c_str());

        ProcessRun process;
        process.exited = WIFEXITED(result);
        // The result is a wait status, not the exit code: an exit with 3 arrives as 768 and is
        // unpacked to 3.
        process.status = process.exited ? WEXITSTATUS(result) : -1;
        process.standardOutput = readFile(output / "out");
        process.standardError = readFile(output / "err");
        std::filesystem::remove_all(output);
        return process;
    }

    // The game, started inside folder.
    static ProcessRun runGame(const std::filesystem::path& folder) {
        return run(CAVECRAWL_GAME_BINARY, {}, folder);
    }
};
