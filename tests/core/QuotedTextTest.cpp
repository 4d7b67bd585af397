// A damaged file's text reaches the terminal only quoted: short, and without
// a byte that the terminal would take for a command.
#include "core/QuotedText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(QuotedText, ShowsPrintableTextAsItIsAndEveryOtherByteAsItsNumber) {
    struct Case {
        std::string text;
        std::string quoted;
    };
    const std::vector<Case> cases = {
        {"volume = loud", "\"volume = loud\""},
        {"", "\"\""},
        {std::string("\x89PNG\r\n\x1a\n", 8), "\"\\x89PNG\\x0D\\x0A\\x1A\\x0A\""},
        {"\x1b[31mred\x1b[0m", "\"\\x1B[31mred\\x1B[0m\""},
        {std::string("a\0b", 3), "\"a\\x00b\""},
        {"caf\xc3\xa9\x7f", "\"caf\\xC3\\xA9\\x7F\""},
        {std::string(80, 'x'), "\"" + std::string(80, 'x') + "\""},
        {std::string(1000000, 'x'), "\"" + std::string(80, 'x') + "...\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuotedText::quote(c.text), c.quoted) << c.quoted;
    }
    EXPECT_EQ(QuotedText::quote("abcdef", 3), "\"abc...\"");
    EXPECT_EQ(QuotedText::escape("[a\tb]"), "[a\\x09b]");
}

} // namespace
