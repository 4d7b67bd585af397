#include "app/MixHeadroom.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Envelope = MixHeadroom::Envelope;

// A stretch lasts a fiftieth of a second.
const float stretch = 1.f / MixHeadroom::stretchesPerSecond;

TEST(MixHeadroomEnvelope, HoldsTheLoudestSampleOfEachFiftiethOfASecond) {
    struct Case {
        const char* name;
        std::vector<sf::Int16> samples;
        unsigned channels;
        unsigned sampleRate;
        Envelope expected;
    };
    // At 100 samples a second, two frames make a stretch.
    const Case cases[] = {
        {"mono", {0, 16384, -8192, 0, 32767}, 1, 100, {0.5f, 0.25f, 32767.f / 32768.f}},
        {"the most negative sample is full scale", {-32768, 0}, 1, 100, {1.f}},
        {"stereo frames stay together", {0, 0, 0, 16384, -16384, 0}, 2, 100, {0.5f, 0.5f}},
        {"nothing", {}, 1, 100, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            MixHeadroom::measure(c.samples.data(), c.samples.size(), c.channels, c.sampleRate),
            c.expected)
            << c.name;
    }
}

TEST(MixHeadroomEnvelope, ASoundWithoutChannelsOrRateHasNone) {
    const std::vector<sf::Int16> samples = {100, 200};
    EXPECT_TRUE(MixHeadroom::measure(samples.data(), samples.size(), 0, 100).empty());
    EXPECT_TRUE(MixHeadroom::measure(samples.data(), samples.size(), 1, 0).empty());
}

// A loud stretch at the start, then quiet ones: how a hit sounds.
const Envelope hit = {0.8f, 0.2f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f};
// Quiet, loud only in its sixth stretch: the swell of a fanfare.
const Envelope swell = {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.8f, 0.1f, 0.1f};

struct Meeting {
    const char* name;
    Envelope coming;
    std::vector<MixHeadroom::Voice> playing;
    float room;
    float expectedGain;
};

std::ostream& operator<<(std::ostream& out, const Meeting& meeting) {
    return out << meeting.name;
}

class FittingGain : public ::testing::TestWithParam<Meeting> {};

TEST_P(FittingGain, KeepsEveryStretchOfTheSumWithinTheRoom) {
    const Meeting& meeting = GetParam();
    EXPECT_NEAR(MixHeadroom::fittingGain(meeting.coming, 1.f, meeting.playing, meeting.room),
                meeting.expectedGain, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FittingGain,
    ::testing::Values(
        Meeting{"alone it comes at full gain", hit, {}, 1.f, 1.f},
        Meeting{"alone, a room smaller than its peak turns it down", hit, {}, 0.4f, 0.5f},
        Meeting{"two hits at once share the room", hit, {{&hit, 0.f, 1.f}}, 1.f, 0.2f / 0.8f},
        Meeting{"a voice at half gain takes half", hit, {{&hit, 0.f, 0.5f}}, 1.f, 0.6f / 0.8f},
        // The coming swell peaks at its sixth stretch; the hit that started
        // just before is quiet by then.
        Meeting{"peaks that do not meet both fit", swell, {{&hit, 0.f, 1.f}}, 1.f, 1.f},
        // The swell started three stretches ago and peaks two stretches on,
        // within the coming hit's loud stretch once the swell is late.
        Meeting{"a peak that is about to play counts",
                hit,
                {{&swell, 3.25f * stretch, 1.f}},
                1.f,
                0.2f / 0.8f},
        Meeting{"a voice past its loud part leaves room",
                hit,
                {{&swell, 6.25f * stretch, 1.f}},
                1.f,
                1.f},
        Meeting{"a voice that ended takes nothing", hit, {{&hit, 5.f, 1.f}}, 1.f, 1.f},
        Meeting{"no room left, no sound", hit, {{&hit, 0.f, 1.f}, {&hit, 0.f, 1.f}}, 1.f, 0.f},
        Meeting{"a silent sound fits anywhere", {0.f, 0.f}, {{&hit, 0.f, 1.f}}, 0.5f, 1.f}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name) {
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

} // namespace
