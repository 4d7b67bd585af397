#pragma once

#include <charconv>
#include <cstring>
#include <system_error>

// Reads a whole command-line text as a number of the given type: false for
// an empty text, anything after the digits, or a value the type cannot hold.
template <typename Number> bool parseNumber(const char* text, Number& value) {
    const char* end = text + std::strlen(text);
    const auto [rest, error] = std::from_chars(text, end, value);
    return error == std::errc() && rest == end && rest != text;
}
