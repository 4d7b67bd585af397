// fuzz-sources: src/core/ReplayReader.cpp src/core/Replay.cpp src/core/KeyNames.cpp
// fuzz-sources: src/core/InvalidArgumentException.cpp src/core/GenericException.cpp
// fuzz-sources: src/core/QuotedText.cpp
//
// Feeds arbitrary bytes to the replay reader: it must either read a replay or
// refuse it with its message, never crash or run away.
#include "core/GenericException.h"
#include "core/ReplayReader.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
    try {
        ReplayReader::read(input, "fuzz.txt");
    } catch (const GenericException&) {
        // A refused file is a good answer.
    }
    return 0;
}
