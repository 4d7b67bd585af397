// The committed sounds as the game will read them: through SFML.
#include "Signal.h"
#include "SoundCatalogue.h"

#include <SFML/Audio/SoundBuffer.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace sound {

// Names a failing sound by its file, not by the bytes of its entry.
void PrintTo(const CatalogueEntry& entry, std::ostream* out) {
    *out << entry.file;
}

} // namespace sound

namespace {

// The parameter is a whole catalogue entry rather than a file name, because the limits on length
// and level depend on the sound's kind as well.
class SoundFile : public testing::TestWithParam<sound::CatalogueEntry> {};

TEST_P(SoundFile, LoadsInSfmlAsMonoAtTheToolsRateWithinItsLengthAndLevels) {
    const sound::CatalogueEntry& entry = GetParam();
    sf::SoundBuffer buffer;
    // Stops the test here on failure, as the checks below would only describe an empty buffer.
    ASSERT_TRUE(buffer.loadFromFile(std::string(CAVECRAWL_SOUND_DIR) + "/" + entry.file));
    EXPECT_EQ(buffer.getSampleRate(), static_cast<unsigned>(sound::SampleRate));
    EXPECT_EQ(buffer.getChannelCount(), 1u);

    const float seconds = buffer.getDuration().asSeconds();
    const bool effect = entry.kind == sound::SoundKind::Effect;
    EXPECT_GE(seconds, effect ? 0.05f : 8.0f);
    EXPECT_LE(seconds, effect ? 1.5f : 16.0f);

    // The pointer leads into memory that the buffer owns, so the samples are copied into the
    // vector that problemsWith takes.
    const std::vector<std::int16_t> samples(buffer.getSamples(),
                                            buffer.getSamples() + buffer.getSampleCount());
    EXPECT_EQ(sound::problemsWith(samples, entry.kind), "");
}

// GoogleTest accepts no dashes or dots in these names, so "menu-move.wav" becomes "menu_move". Two
// entries must not end up with the same name.
std::string testName(const testing::TestParamInfo<sound::CatalogueEntry>& info) {
    std::string name = info.param.file.substr(0, info.param.file.find('.'));
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryListedSound, SoundFile, testing::ValuesIn(sound::soundCatalogue()),
                         testName);

} // namespace
