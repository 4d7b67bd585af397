// fuzz-sources: src/core/RunSaveFile.cpp src/core/ReplayReader.cpp src/core/ReplayWriter.cpp
// fuzz-sources: src/core/Replay.cpp src/core/KeyNames.cpp
// fuzz-sources: src/core/InvalidArgumentException.cpp src/core/GenericException.cpp
// fuzz-sources: src/core/QuotedText.cpp
//
// Feeds arbitrary bytes to the reader of kept runs: it must either read a
// save or refuse it with its message, never crash or run away. A save it
// reads must write back to a text it reads the same.
#include "core/GenericException.h"
#include "core/RunSaveFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::istringstream input(bytes);
    RunSaveFile::gameVersionOf(input);
    input.clear();
    input.seekg(0);
    try {
        const RunSave save = RunSaveFile::read(input, "fuzz.save");
        const std::string written = RunSaveFile::toText(save);
        std::istringstream again(written);
        if (RunSaveFile::toText(RunSaveFile::read(again, "again.save")) != written) {
            std::abort();
        }
    } catch (const GenericException&) {
        // A refused file is a good answer.
    }
    return 0;
}
