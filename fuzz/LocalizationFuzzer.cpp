// fuzz-sources: src/core/Localization.cpp
// Feeds arbitrary bytes to the text table as its file, then looks up and
// formats texts, with fixed keys and with keys taken from the input itself.
#include "core/Localization.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The first few keys the input defines, as far as a "key=" prefix of a line goes.
std::vector<std::string> keysOf(const std::string& bytes) {
    std::vector<std::string> keys;
    std::istringstream lines(bytes);
    std::string line;
    while (keys.size() < 8 && std::getline(lines, line)) {
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos) {
            keys.push_back(line.substr(0, equals));
        }
    }
    return keys;
}

void lookUp(const Localization& table, const std::string& key) {
    table.get(key);
    table.getFormatted(key, std::vector<std::string>{});
    table.getFormatted(key, std::vector<std::string>{"A", "%0", ""});
    table.getFormatted(key, std::vector<float>{});
    table.getFormatted(key, std::vector<float>{0.25f, 0.f, -1.f, 1e30f});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    Localization table("");
    std::istringstream input(bytes);
    table.load(input);

    for (const char* key : {"main.window.title", "chest.receive_item", "effect.0.desc", "", "//"}) {
        lookUp(table, key);
    }
    for (const std::string& key : keysOf(bytes)) {
        lookUp(table, key);
        lookUp(table, " " + key + " ");
    }
    return 0;
}
