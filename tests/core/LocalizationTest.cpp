/*
 * Checks how a localization table reads its lines, looks up keys and fills placeholders. The cases
 * turn a short text into a table through one helper and compare what get or getFormatted returns.
 * Text and number arguments go through separate overloads with different rules, so each has its
 * own set of cases. Throughout, a key that is not found comes back as itself, which is how the
 * tests recognise it. The last test uses the game's shared table instead of a small one.
 */
#include "core/Localization.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

Localization tableOf(const std::string& fileText) {
    // The name leads to no file, so the table starts empty and holds only what load reads from the
    // text.
    Localization table("no such file");
    std::istringstream input(fileText);
    table.load(input);
    return table;
}

struct LineCase {
    const char* line;
    const char* key;
    const char* expected; // what get(key) gives back
};

class LocalizationLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LocalizationLineTest, ReadsOneLine) {
    const LineCase& c = GetParam();
    // The added line end turns the case that ends in a carriage return into a Windows line end,
    // which must not become part of the value.
    EXPECT_EQ(tableOf(std::string(c.line) + "\n").get(c.key), c.expected) << c.line;
}

// The first equals sign splits the line, so "a = b = c" gives "b = c". Spaces next to it are
// dropped, but tabs stay in the value. An expected text equal to the key means that nothing was
// found under it, as with "#key" or a line that begins with a space. Two slashes do not start a
// comment: "// note" is an ordinary key.
INSTANTIATE_TEST_SUITE_P(
    FileRules, LocalizationLineTest,
    ::testing::Values(LineCase{"a = b = c", "a", "b = c"}, LineCase{"key=", "key", ""},
                      LineCase{"=x", "", "x"}, LineCase{"key =   ", "key", ""},
                      LineCase{" key=value", "key", "key"}, LineCase{"#key=value", "#key", "#key"},
                      LineCase{"\tkey=value", "key", "key"},
                      LineCase{"// note = x", "// note", "x"},
                      LineCase{"no equals sign", "no equals sign", "no equals sign"},
                      LineCase{"k=\tv\t", "k", "\tv\t"}, LineCase{"k = v\r", "k", "v"},
                      LineCase{"//=1", "//", "1"}, LineCase{"/!=1", "/!", "/!"}));

TEST(Localization, LastLineWins) {
    const Localization table = tableOf("k = first\nother = 1\nk = second\n");
    EXPECT_EQ(table.get("k"), "second");
    EXPECT_EQ(table.get("other"), "1");
}

TEST(Localization, UnknownKeyAndMissingFileGiveTheKey) {
    const Localization missing("no/such/file.txt");
    EXPECT_EQ(missing.get("menu.quit"), "menu.quit");
    EXPECT_EQ(tableOf("a=b").get("A"), "A") << "keys are case-sensitive";
}

TEST(Localization, LastLineWithoutLineEndIsRead) {
    EXPECT_EQ(tableOf("a=1\nb=2").get("b"), "2");
}

struct TextCase {
    const char* value;
    std::vector<std::string> arguments;
    const char* expected;
};

class LocalizationTextFormTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(LocalizationTextFormTest, FillsPlaceholders) {
    const TextCase& c = GetParam();
    EXPECT_EQ(tableOf(std::string("k=") + c.value).getFormatted("k", c.arguments), c.expected);
}

// The character after a percent sign picks the argument and is consumed with it. If it is no
// digit, or there is no such argument, nothing is put in: "Got %0 and %1" with only X gives "Got X
// and ", and "100%x done" gives "100 done". A percent sign at the very end has nothing after it
// and stays.
INSTANTIATE_TEST_SUITE_P(
    TextForm, LocalizationTextFormTest,
    ::testing::Values(TextCase{"Got %0 and %1", {"X"}, "Got X and "},
                      TextCase{"You found %0", {"a sword"}, "You found a sword"},
                      TextCase{"%1-%0", {"a", "b"}, "b-a"}, TextCase{"100%x done", {}, "100 done"},
                      TextCase{"%0%0", {"ab"}, "abab"}, TextCase{"%% and %a", {"z"}, " and "},
                      TextCase{"ends in %", {"z"}, "ends in %"}, TextCase{"%", {}, "%"},
                      TextCase{"no placeholder", {"z"}, "no placeholder"}));

struct NumberCase {
    const char* value;
    std::vector<float> numbers;
    const char* expected;
};

class LocalizationNumberFormTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(LocalizationNumberFormTest, FillsPlaceholders) {
    const NumberCase& c = GetParam();
    EXPECT_EQ(tableOf(std::string("k=") + c.value).getFormatted("k", c.numbers), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    NumberForm, LocalizationNumberFormTest,
    ::testing::Values(
        NumberCase{"%0% more", {0.25f}, "25% more"}, NumberCase{"%0/ left", {0.5f}, "2e+02% left"},
        NumberCase{"heals %0 points", {12.5f}, "heals 12 points"},
        NumberCase{"%0 turns, %1% more", {3.f, 0.5f}, "3 turns, 50% more"},
        NumberCase{"%0 and %1 x", {7.f, 150.f}, "7 and 1.5e+02 x"},
        NumberCase{"%1 missing", {7.f}, " missing"}, NumberCase{"ends in %", {1.f}, "ends in %"},
        NumberCase{"value %0", {1.f}, "value %0"}, NumberCase{"%0/%0%", {0.5f}, "2e+02%50%"}));

TEST(Localization, TextFormLooksUpTheKeyFirst) {
    const Localization table = tableOf("chest = Got %0\n");
    EXPECT_EQ(table.getFormatted("chest", std::vector<std::string>{"Cave Blade"}),
              "Got Cave Blade");
    // An unknown key returns itself and is then filled like any other text, so "missing %0"
    // becomes "missing x".
    EXPECT_EQ(table.getFormatted("missing %0", std::vector<std::string>{"x"}), "missing x");
}

TEST(Localization, GameTableNamesEveryEffectAndTarget) {
    const Localization& table = Localization::getInstance();
    const int effectIds[] = {1,   2,   3,   4,   5,    101,   102,   103,   104,   105,  151,
                             152, 153, 154, 155, 1001, 10001, 10002, 10003, 10004, 10005};
    for (int id : effectIds) {
        const std::string key = "effect." + std::to_string(id);
        // Since an unknown key comes back unchanged, a different text proves that the entry
        // exists.
        EXPECT_NE(table.get(key), key);
        EXPECT_NE(table.get(key + ".desc"), key + ".desc");
    }
    for (int target = 0; target <= 6; ++target) {
        const std::string key = "effect.target." + std::to_string(target);
        EXPECT_NE(table.get(key), key);
    }
    EXPECT_EQ(table.get("main.window.title"), "Cave Crawl");
    // The order of the numbers matters: the turns come first and the share second, so 3 gives "3
    // turns" and 0.5 gives "50%".
    EXPECT_EQ(table.getFormatted("effect.101.desc", std::vector<float>{3.f, 0.5f}),
              "Strength +50% for 3 turns.");
}

} // namespace
