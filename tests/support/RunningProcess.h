#pragma once

#include "support/ProcessRun.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

// A program of the build started in the background, so that a test can
// signal it while it runs (a kill, a hang-up); its output goes to files and
// is read once it ended. A process still running when this goes is killed.
class RunningProcess {
public:
    RunningProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                   const std::filesystem::path& workingFolder)
        : output(std::filesystem::temp_directory_path() /
                 ("cavecrawl-running-" + std::to_string(::getpid()) + "-" +
                  std::to_string(++processCount()))) {
        std::filesystem::create_directories(output);
        std::vector<std::string> words = {program.string()};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        const std::string out = (output / "out").string();
        const std::string err = (output / "err").string();
        id = ::fork();
        if (id == 0) {
            // Only calls that are safe between fork and exec.
            const int outFile = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int errFile = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (outFile < 0 || errFile < 0 || ::chdir(workingFolder.c_str()) != 0 ||
                ::dup2(outFile, 1) < 0 || ::dup2(errFile, 2) < 0) {
                ::_exit(127);
            }
            ::execvp(argv[0], argv.data());
            ::_exit(127);
        }
    }

    ~RunningProcess() {
        if (running()) {
            ::kill(id, SIGKILL);
            ::waitpid(id, nullptr, 0);
        }
        std::filesystem::remove_all(output);
    }

    RunningProcess(const RunningProcess&) = delete;
    RunningProcess& operator=(const RunningProcess&) = delete;

    bool isStarted() const { return id > 0; }

    void signal(int number) const { ::kill(id, number); }

    // Polls until the condition holds, as long as the process runs and at
    // most for the time given. True if the condition came to hold.
    bool waitUntil(const std::function<bool()>& condition,
                   std::chrono::seconds longest = std::chrono::seconds(60)) {
        const auto deadline = std::chrono::steady_clock::now() + longest;
        while (std::chrono::steady_clock::now() < deadline) {
            if (condition()) {
                return true;
            }
            if (!running()) {
                return condition();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    // Waits for the end; exited is false when a signal ended it.
    ProcessRun wait() {
        ProcessRun result;
        if (running()) {
            ::waitpid(id, &waitStatus, 0);
            ended = true;
        }
        result.exited = WIFEXITED(waitStatus);
        result.status = result.exited ? WEXITSTATUS(waitStatus) : -1;
        result.standardOutput = ProcessRun::readFile(output / "out");
        result.standardError = ProcessRun::readFile(output / "err");
        return result;
    }

private:
    static int& processCount() {
        static int count = 0;
        return count;
    }

    bool running() {
        if (ended || id <= 0) {
            return false;
        }
        if (::waitpid(id, &waitStatus, WNOHANG) == id) {
            ended = true;
        }
        return !ended;
    }

    std::filesystem::path output;
    pid_t id = -1;
    int waitStatus = 0;
    bool ended = false;
};
