/*
 * Checks, inside the test process, how DisplayCheck judges DISPLAY and how it words its advice
 * when no display opens. One fixture saves and restores the variable; the parameterised suite
 * built on it sets DISPLAY first and then asks findProblem for the reason. The last suite hands
 * explain a fixed reason, so it needs neither that fixture nor a display.
 */
#include "app/DisplayCheck.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// DISPLAY as a case sets it; the test's own (the virtual display the tests
// run under) comes back afterwards.
class DisplayCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An unset DISPLAY leaves ownDisplay empty, which is how TearDown knows to unset it again
        // rather than set it to an empty string.
        if (const char* const display = std::getenv("DISPLAY")) {
            ownDisplay = display;
        }
    }

    void TearDown() override {
        if (ownDisplay) {
            ::setenv("DISPLAY", ownDisplay->c_str(), 1);
        } else {
            ::unsetenv("DISPLAY");
        }
    }

    static void setDisplay(const char* name) {
        if (name != nullptr) {
            ::setenv("DISPLAY", name, 1);
        } else {
            ::unsetenv("DISPLAY");
        }
    }

    std::optional<std::string> ownDisplay;
};

TEST_F(DisplayCheckTest, FindsNoProblemWithTheDisplayTheTestsRunUnder) {
    // Without a display to start from, a reported problem would be no fault of the check, so the
    // test stops here.
    ASSERT_TRUE(ownDisplay) << "the tests run under xvfb-run";
    EXPECT_EQ(DisplayCheck::findProblem(), std::nullopt);
}

struct NoDisplay {
    // nullptr: DISPLAY unset.
    const char* display;
    const char* problem;
};

// WithParamInterface and not TestWithParam, which would bring in a second ::testing::Test base
// beside the fixture's.
class DisplayCheckFindsNoDisplay : public DisplayCheckTest,
                                   public ::testing::WithParamInterface<NoDisplay> {};

TEST_P(DisplayCheckFindsNoDisplay, AndSaysWhy) {
    setDisplay(GetParam().display);
    EXPECT_EQ(DisplayCheck::findProblem(), std::string(GetParam().problem));
}

INSTANTIATE_TEST_SUITE_P(
    DisplayCheck, DisplayCheckFindsNoDisplay,
    ::testing::Values(
        NoDisplay{nullptr, "DISPLAY is not set"}, NoDisplay{"", "DISPLAY is not set"},
        // No server listens there.
        NoDisplay{":4093", "the display \":4093\" that DISPLAY names cannot be opened"},
        NoDisplay{"not a display", "the display \"not a display\" that DISPLAY names cannot be "
                                   "opened"}));

struct Explanation {
    // Its first word becomes the prefix and the whole line ends the advice: "cavecrawl-autoplay
    // --seed 3" gives "cavecrawl-autoplay: " in front and "xvfb-run -a cavecrawl-autoplay --seed
    // 3" at the end.
    const char* commandLine;
    const char* expected;
};

class DisplayCheckExplains : public ::testing::TestWithParam<Explanation> {};

TEST_P(DisplayCheckExplains, NamesTheProgramAndHowToRunItWithoutAScreen) {
    EXPECT_EQ(DisplayCheck::explain("DISPLAY is not set", GetParam().commandLine),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    DisplayCheck, DisplayCheckExplains,
    ::testing::Values(
        Explanation{"cavecrawl",
                    "cavecrawl: DISPLAY is not set. It draws through an X display, in a window "
                    "and off screen alike: start it in a desktop session, or without a screen "
                    "under a virtual display: xvfb-run -a cavecrawl"},
        Explanation{"cavecrawl-autoplay --seed 3",
                    "cavecrawl-autoplay: DISPLAY is not set. It draws through an X display, in a "
                    "window and off screen alike: start it in a desktop session, or without a "
                    "screen under a virtual display: xvfb-run -a cavecrawl-autoplay --seed 3"}));

} // namespace
