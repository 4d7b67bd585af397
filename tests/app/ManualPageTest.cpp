#include "app/Options.h"
#include "support/ProcessRun.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

const std::regex optionName(R"((^|[\s,"])(--?[a-z][-a-z]*))");

std::set<std::string> optionsIn(const std::string& text) {
    std::set<std::string> options;
    for (std::sregex_iterator match(text.begin(), text.end(), optionName), end; match != end;
         ++match) {
        options.insert((*match)[2]);
    }
    return options;
}

// The options --help lists: the first column, as in "  --help, -h", not the
// options its explanations mention.
std::set<std::string> optionsOfTheUsage() {
    std::set<std::string> options;
    std::istringstream lines(Options::usage());
    const std::regex item(R"(^  (-[^\s,]+(, -[^\s,]+)?))");
    std::string line;
    std::smatch match;
    while (std::getline(lines, line)) {
        if (std::regex_search(line, match, item)) {
            options.merge(optionsIn(match[1]));
        }
    }
    return options;
}

// The options the page has an item for: the tag lines after .TP in its
// OPTIONS section, in which roff writes a minus sign as "\-".
std::set<std::string> optionsOfTheManualPage(const std::string& page) {
    std::set<std::string> options;
    std::istringstream lines(page);
    std::string line;
    bool inOptions = false;
    bool tagComes = false;
    while (std::getline(lines, line)) {
        if (line.rfind(".SH", 0) == 0) {
            inOptions = line == ".SH OPTIONS";
        } else if (inOptions && tagComes) {
            options.merge(optionsIn(std::regex_replace(line, std::regex(R"(\\-)"), "-")));
        }
        tagComes = line == ".TP";
    }
    return options;
}

TEST(ManualPage, HasAnItemForEveryOptionOfTheUsageAndNoOther) {
    const std::set<std::string> usage = optionsOfTheUsage();
    ASSERT_EQ(usage.count("--help") + usage.count("-h") + usage.count("--screenshots"), 3u);

    const std::string page =
        ProcessRun::readFile(std::string(CAVECRAWL_SOURCE_DIR) + "/packaging/cavecrawl.6");
    ASSERT_FALSE(page.empty());
    EXPECT_EQ(optionsOfTheManualPage(page), usage);
}

} // namespace
