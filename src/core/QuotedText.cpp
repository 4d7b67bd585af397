/*
 * Copies a limited number of bytes into a message, turning unprintable ones into hexadecimal
 * escapes.
 */
#include "core/QuotedText.h"

namespace {

const char hexDigits[] = "0123456789ABCDEF";

bool isPrintable(unsigned char byte) {
    return byte >= 0x20 && byte < 0x7f;
}

} // namespace

std::string QuotedText::quote(const std::string& text, std::size_t shown) {
    return "\"" + escape(text, shown) + "\"";
}

std::string QuotedText::escape(const std::string& text, std::size_t shown) {
    std::string escaped;
    // The limit counts bytes of the source, so the result can be four times as long, plus the
    // dots.
    const std::size_t kept = text.size() < shown ? text.size() : shown;
    for (std::size_t i = 0; i < kept; ++i) {
        // Unsigned, because a negative char would give a negative index into hexDigits. Byte 0x1b
        // is written as \x1B.
        const auto byte = static_cast<unsigned char>(text[i]);
        if (isPrintable(byte)) {
            escaped += static_cast<char>(byte);
        } else {
            escaped += "\\x";
            escaped += hexDigits[byte >> 4];
            escaped += hexDigits[byte & 0xf];
        }
    }
    return kept < text.size() ? escaped + "..." : escaped;
}
