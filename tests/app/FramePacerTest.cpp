#include "app/FramePacer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct PacingCase {
    std::string name;
    int frameLimit;
    std::vector<float> frameMilliseconds;
    int expectedSwitchFrame; // -1: never
};

// Feeds the frame times one by one; returns the frame after which addFrame
// said to switch to the limit, or -1 if it never did.
int switchFrame(FramePacer& pacer, const std::vector<float>& milliseconds) {
    int switchedAt = -1;
    for (std::size_t frame = 0; frame < milliseconds.size(); ++frame) {
        if (pacer.addFrame(
                sf::microseconds(static_cast<sf::Int64>(milliseconds[frame] * 1000.f)))) {
            EXPECT_EQ(switchedAt, -1) << "switched twice";
            switchedAt = static_cast<int>(frame);
        }
    }
    return switchedAt;
}

std::vector<float> frames(std::size_t count, float milliseconds) {
    return std::vector<float>(count, milliseconds);
}

std::vector<float> operator+(std::vector<float> first, const std::vector<float>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST(FramePacer, FallsBackToTheLimitOnlyWhereVerticalSyncIsIgnored) {
    // Groups of 10 frames against a 60 Hz display: the threshold is 8.33 ms.
    const std::vector<PacingCase> cases = {
        {"sync ignored: a millisecond a frame", 60, frames(100, 1.f), 9},
        {"sync honoured at 60 Hz", 60, frames(100, 16.7f), -1},
        {"sync honoured at 30 Hz", 60, frames(100, 33.3f), -1},
        {"just under half the refresh interval", 60, frames(100, 8.f), 9},
        {"just over half the refresh interval", 60, frames(100, 8.7f), -1},
        {"a few slow start-up frames do not hide fast ones", 60, frames(3, 250.f) + frames(97, 1.f),
         9},
        {"a slow start on a busy machine, then spinning", 60, frames(35, 20.f) + frames(65, 1.f),
         49},
        {"a few fast frames among honoured ones", 60,
         frames(3, 1.f) + frames(7, 16.7f) + frames(3, 1.f) + frames(7, 16.7f), -1},
        {"no limit asked for", 0, frames(100, 1.f), -1},
        {"a negative limit means none", -5, frames(100, 1.f), -1},
    };
    for (const PacingCase& test : cases) {
        FramePacer pacer(sf::seconds(1.f / 60.f), 10);
        pacer.setFrameLimit(test.frameLimit);
        EXPECT_EQ(switchFrame(pacer, test.frameMilliseconds), test.expectedSwitchFrame)
            << test.name;
        EXPECT_EQ(pacer.isLimiting(), test.expectedSwitchFrame >= 0) << test.name;
    }
}

TEST(FramePacer, KeepsTheLimitOnceItPacesTheLoop) {
    FramePacer pacer(sf::seconds(1.f / 60.f), 5);
    // The limit makes the frames long; that must not be read as working sync.
    EXPECT_EQ(switchFrame(pacer, frames(5, 1.f) + frames(50, 16.7f)), 4);
    EXPECT_TRUE(pacer.isLimiting());
}

TEST(FramePacer, LimitDefaultsToSixtyAndCanBeChanged) {
    FramePacer pacer;
    EXPECT_EQ(pacer.getFrameLimit(), 60);
    pacer.setFrameLimit(144);
    EXPECT_EQ(pacer.getFrameLimit(), 144);
    pacer.setFrameLimit(-1);
    EXPECT_EQ(pacer.getFrameLimit(), 0);
}

TEST(FramePacer, HalfTheGivenRefreshIntervalIsTheThreshold) {
    // A 120 Hz display: 8.3 ms frames are working sync, 3 ms frames are not.
    FramePacer honoured(sf::seconds(1.f / 120.f), 10);
    FramePacer ignored(sf::seconds(1.f / 120.f), 10);
    EXPECT_EQ(switchFrame(honoured, frames(30, 8.3f)), -1);
    EXPECT_EQ(switchFrame(ignored, frames(30, 3.f)), 9);
}

} // namespace
