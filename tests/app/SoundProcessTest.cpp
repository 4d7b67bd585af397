// Silence is never an error: the game in a window plays on without an audio
// device, and without the sound files it cannot read, naming each once.
#include "app/SoundLayer.h"
#include "support/DamagedAssets.h"
#include "support/ProcessRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using damaged_assets::Damage;

// Four frames on the main menu, down to Quit and Confirm: the window closes.
const std::string quitAtOnce = "cavecrawl-replay 1\nseed 42\n16667 -\n16667 Down\n"
                               "16667 -\n16667 Space\nend 4\n";

// The game in a window, with OpenAL's output chosen: "null" is a device that
// plays into nothing, an unknown name leaves no device at all.
ProcessRun playWithAudio(const fs::path& data, const std::string& driver,
                         std::vector<std::string> options = {}) {
    const fs::path replay = data / "quit.replay";
    std::ofstream(replay, std::ios::binary) << quitAtOnce;
    std::vector<std::string> arguments = {"ALSOFT_DRIVERS=" + driver,
                                          "CAVECRAWL_DATA_DIR=" + data.string(),
                                          CAVECRAWL_GAME_BINARY, "--replay", replay.string()};
    arguments.insert(arguments.end(), options.begin(), options.end());
    return ProcessRun::run("env", arguments, data);
}

// What the game wrote on standard error, without SFML's note that the
// virtual display ignores vertical sync.
std::string gameErrors(const ProcessRun& game) {
    const std::string note = "Setting vertical sync not supported\n";
    std::string text = game.standardError;
    for (std::size_t at = text.find(note); at != std::string::npos; at = text.find(note)) {
        text.erase(at, note.size());
    }
    return text;
}

std::string cannotRead(const std::string& file) {
    return "sound/" + file + ": cannot be read; the game goes on without it\n";
}

TEST(Sound, WithoutAnAudioDeviceTheGameSaysSoOnceAndPlaysOn) {
    const damaged_assets::Folder data("nodevice", {}, Damage::Missing);
    const ProcessRun game = playWithAudio(data.path, "no-such-output");

    ASSERT_TRUE(game.exited);
    EXPECT_EQ(game.status, 0);
    EXPECT_EQ(gameErrors(game), "Sound is off: no audio device could be opened.\n");
}

TEST(Sound, AllSoundsReadAreSilentlyPlayed) {
    const damaged_assets::Folder data("sounds", {}, Damage::Missing);
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{}, std::vector<std::string>{"--mute"},
          std::vector<std::string>{"--volume", "0"}, std::vector<std::string>{"--volume", "100"}}) {
        const ProcessRun game = playWithAudio(data.path, "null", options);
        ASSERT_TRUE(game.exited);
        EXPECT_EQ(game.status, 0) << game.standardError;
        EXPECT_EQ(gameErrors(game), "");
    }
}

TEST(Sound, ADamagedSoundFileIsNamedOnceAndLeftOut) {
    const Damage damages[] = {Damage::Missing, Damage::Empty, Damage::Garbage, Damage::Directory};
    for (const char* file : {"hit-physical.wav", "music-battle.wav"}) {
        for (const Damage damage : damages) {
            const damaged_assets::Folder data("sound", {std::string("sound/") + file}, damage);
            const ProcessRun game = playWithAudio(data.path, "null");
            ASSERT_TRUE(game.exited);
            EXPECT_EQ(game.status, 0) << file;
            EXPECT_EQ(gameErrors(game), cannotRead(file)) << file;
        }
    }
}

TEST(Sound, WithoutTheSoundFolderEveryFileIsNamedOnce) {
    const damaged_assets::Folder data("nosounds", {}, Damage::Missing);
    fs::remove_all(data.path / "sound");
    const ProcessRun game = playWithAudio(data.path, "null");

    ASSERT_TRUE(game.exited);
    EXPECT_EQ(game.status, 0);
    std::string expected;
    for (int effect = 0; effect < SoundLayer::EffectCount; ++effect) {
        expected += cannotRead(SoundLayer::getFileName(static_cast<SoundLayer::Effect>(effect)));
    }
    expected += cannotRead("music-cave.wav") + cannotRead("music-battle.wav");
    EXPECT_EQ(gameErrors(game), expected);
}

} // namespace
