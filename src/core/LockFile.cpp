/*
 * Does all its work in the constructor: makes the folder, refuses a path that holds something
 * other than a file, opens it and tries flock once. The descriptor stays open only in the Held
 * state, and closing it in the destructor releases the lock.
 */
#include "core/LockFile.h"

#include "core/SafeFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

LockFile::LockFile(std::filesystem::path path) : path(std::move(path)) {
    // The parameter has been moved from, so this->path must be used throughout the body.
    problem = SafeFile::makeFolder(this->path.parent_path());
    if (!problem.empty()) {
        return;
    }
    const SafeFile::Look there = SafeFile::look(this->path);
    if (there.kind == SafeFile::Look::Kind::Other) {
        problem = SafeFile::describeRefusal(this->path, there.what);
        return;
    }
    // Read-only: a lock needs no more, and a file made read-only still locks.
    descriptor =
        ::open(this->path.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    // Checks the opened descriptor itself, as the path may have changed since look. O_NONBLOCK
    // keeps the open from waiting on a pipe.
    struct stat status {};
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        problem = this->path.string() + ": cannot be made (" +
                  (descriptor < 0 ? std::strerror(errno) : "it is no file") + ")";
    } else if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        state = State::Held;
    } else if (errno == EWOULDBLOCK) {
        state = State::HeldElsewhere;
    } else {
        problem = this->path.string() + ": cannot be locked (" + std::strerror(errno) + ")";
    }
    if (state != State::Held && descriptor >= 0) {
        ::close(descriptor);
        descriptor = -1;
    }
}

LockFile::~LockFile() {
    if (descriptor >= 0) {
        ::close(descriptor);
    }
}

const std::filesystem::path& LockFile::getPath() const {
    return path;
}

LockFile::State LockFile::getState() const {
    return state;
}

const std::string& LockFile::getProblem() const {
    return problem;
}
