#pragma once

#include <iostream>

// While alive, whatever is written to std::cout goes to standard error
// instead, so that diagnostics do not mix into a tool's own output.
class StandardOutputRedirect {
public:
    StandardOutputRedirect();
    ~StandardOutputRedirect();

    StandardOutputRedirect(const StandardOutputRedirect&) = delete;
    StandardOutputRedirect& operator=(const StandardOutputRedirect&) = delete;

private:
    std::streambuf* original;
};
