/*
 * Points std::cout at std::cerr's buffer until destruction, flushing before the switch back.
 */
#include "StandardOutputRedirect.h"

StandardOutputRedirect::StandardOutputRedirect() : original(std::cout.rdbuf(std::cerr.rdbuf())) {}

StandardOutputRedirect::~StandardOutputRedirect() {
    std::cout.flush();
    std::cout.rdbuf(original);
}
