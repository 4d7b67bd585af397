/*
 * Loads "key = value" lines into a map and fills numbered placeholders in the texts looked up
 * there. Both getFormatted versions share substitute, which walks the text once and leaves the
 * writing of each argument to a callback. Arguments go straight to the result and are not scanned
 * again, so a '%' inside one is kept.
 */
#include "core/Localization.h"

#include <cstdio>
#include <fstream>

namespace {

std::string trimSpaces(const std::string& text) {
    // A text of nothing but spaces has no first character to keep and must return here, or substr
    // would throw on npos. Tabs are not trimmed.
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return "";
    }
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::string formatNumber(float number) {
    char buffer[32];
    // Two significant digits: 2.5 gives "2.5" and 3 gives "3". Even the longest float in this
    // notation fits the buffer easily.
    std::snprintf(buffer, sizeof(buffer), "%.2g", static_cast<double>(number));
    return buffer;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Fills the placeholders of text. writeArgument is given the text after the
// '%' and the argument index, appends the argument and returns how many
// characters after the digit it consumed.
template <typename WriteArgument>
std::string substitute(const std::string& text, std::size_t argumentCount,
                       WriteArgument writeArgument) {
    std::string result;
    std::size_t position = 0;
    std::size_t percent;
    while ((percent = text.find('%', position)) != std::string::npos) {
        result.append(text, position, percent - position);
        if (percent + 1 >= text.size()) {
            // A trailing '%' has nothing to stand for; keep it as written.
            result += '%';
            return result;
        }
        const char c = text[percent + 1];
        // Steps over the '%' and the character after it before the test, so a placeholder without
        // an argument vanishes: with two arguments, "a%5b" becomes "ab".
        position = percent + 2;
        if (isDigit(c) && static_cast<std::size_t>(c - '0') < argumentCount) {
            position += writeArgument(result, text, position, static_cast<std::size_t>(c - '0'));
        }
    }
    result.append(text, position, std::string::npos);
    return result;
}

} // namespace

Localization& Localization::getInstance() {
    // Allocated and not deleted, so the table can still be used while other static objects are
    // destroyed at exit.
    static Localization* instance = new Localization();
    return *instance;
}

Localization::Localization(const std::string& path) {
    std::ifstream file(path);
    if (file) {
        load(file);
    }
}

Localization::~Localization() = default;

// Adds to what the table already holds, so a second load overrides the keys it repeats and keeps
// the others.
void Localization::load(std::istream& input) {
    std::string line;
    while (std::getline(input, line)) {
        // Lines ending in CR LF leave a '\r' behind, which trimSpaces would keep at the end of the
        // value.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        addLine(line);
    }
}

void Localization::addLine(const std::string& line) {
    if (line <= "//") {
        return;
    }
    // Splits at the first '=' only: "a = b = c" stores "b = c" under "a".
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) {
        return;
    }
    texts[trimSpaces(line.substr(0, equals))] = trimSpaces(line.substr(equals + 1));
}

std::string Localization::get(const std::string& key) const {
    // Uses find rather than operator[], which would insert an empty text for a missing key.
    const auto entry = texts.find(key);
    return entry == texts.end() ? key : entry->second;
}

std::string Localization::getFormatted(const std::string& key,
                                       const std::vector<std::string>& arguments) const {
    return substitute(get(key), arguments.size(),
                      [&](std::string& result, const std::string&, std::size_t, std::size_t n) {
                          result += arguments[n];
                          // Consumes nothing after the digit, as the percentage notations belong
                          // to the version with numbers.
                          return std::size_t{0};
                      });
}

std::string Localization::getFormatted(const std::string& key,
                                       const std::vector<float>& numbers) const {
    return substitute(
        get(key), numbers.size(),
        [&](std::string& result, const std::string& text, std::size_t after, std::size_t n) {
            if (after >= text.size()) {
                // A '%N' that ends the text has no notation after it; keep it as written.
                result += text.substr(after - 2);
                return std::size_t{0};
            }
            const char next = text[after];
            // Returning 1 consumes the sign after the digit, so it is not taken for the start of
            // another placeholder. With 0.25 as argument 0, "%0%" becomes "25%".
            if (next == '%') {
                result += formatNumber(numbers[n] * 100.f) + '%';
                return std::size_t{1};
            }
            // With 4 as argument 0, "%0/" becomes "25%", from 1 / 4 * 100.
            if (next == '/') {
                result += formatNumber((1.f / numbers[n]) * 100.f) + '%';
                return std::size_t{1};
            }
            result += formatNumber(numbers[n]);
            return std::size_t{0};
        });
}
