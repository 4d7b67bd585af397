#pragma once

#include <cstddef>
#include <string>

// A text read from a damaged file, as a message quotes it: a line may be a
// megabyte long or hold bytes that move a terminal's cursor or change its
// colours, so only printable ASCII is shown as it is, every other byte as
// \xNN, and a long text is cut with "...".
class QuotedText {
public:
    // How many bytes of the text are shown, unless told otherwise.
    static constexpr std::size_t longest = 80;

    // The text in double quotes.
    static std::string quote(const std::string& text, std::size_t shown = longest);
    // The same without the quotes.
    static std::string escape(const std::string& text, std::size_t shown = longest);
};
