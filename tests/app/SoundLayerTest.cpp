// The sound layer on OpenAL's null output: sounds are mixed as on a real
// device and played into nothing, so what the layer starts can be counted.
#include "app/CaveCrawlGame.h"
#include "app/SoundLayer.h"
#include "core/GameSignals.h"
#include "core/StreamRedirect.h"
#include "enemies/EnemyFactory.h"
#include "enemies/EnemyKind.h"
#include "rules/BattleEvents.h"
#include "rules/Entity.h"
#include "scenes/SceneManagerBattle.h"
#include "scenes/SceneManagerGameOver.h"
#include "support/BattleSceneFixture.h"
#include "support/RecordingScene.h"

#include <SFML/Audio/Listener.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

const float frame = 1.f / 60.f;

class SoundLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test runs in a process of its own: OpenAL reads this once.
        ::setenv("ALSOFT_DRIVERS", "null", 1);
        layer = std::make_unique<SoundLayer>("sound", SoundLayer::defaultVolume, false, report);
        ASSERT_TRUE(layer->isOn()) << report.str();
    }

    void nextFrame(Scene* top = nullptr, bool muteKeyHeld = false) {
        layer->update(frame, top, muteKeyHeld);
    }

    std::ostringstream report;
    std::unique_ptr<SoundLayer> layer;
};

// The loudest sample of a sound file, 0 to 1.
float loudestSampleOf(const std::string& file) {
    sf::SoundBuffer buffer;
    EXPECT_TRUE(buffer.loadFromFile(file)) << file;
    float loudest = 0.f;
    for (std::size_t i = 0; i < buffer.getSampleCount(); ++i) {
        loudest = std::max(loudest, std::abs(static_cast<float>(buffer.getSamples()[i])) / 32768.f);
    }
    return loudest;
}

// The most the mix can reach from now on, relative to full scale: sample by
// sample, the voices playing from where they are, at their gains, all in one
// channel with every sample's sign the same, plus the loudest the music can
// be, under the master gain.
float worstCaseMix(const SoundLayer& layer) {
    std::vector<float> sum;
    for (const sf::Sound& voice : layer.getVoices()) {
        if (voice.getStatus() != sf::Sound::Playing) {
            continue;
        }
        const sf::SoundBuffer& buffer = *voice.getBuffer();
        const auto start = static_cast<std::size_t>(voice.getPlayingOffset().asSeconds() *
                                                    static_cast<float>(buffer.getSampleRate()));
        const float gain = voice.getVolume() / 100.f;
        for (std::size_t i = start; i < buffer.getSampleCount(); ++i) {
            sum.resize(std::max(sum.size(), i - start + 1), 0.f);
            sum[i - start] += gain * std::abs(static_cast<float>(buffer.getSamples()[i])) / 32768.f;
        }
    }
    static const float music = std::max(loudestSampleOf("sound/music-cave.wav"),
                                        loudestSampleOf("sound/music-battle.wav")) *
                               SoundLayer::musicVolume / 100.f;
    const float voices = sum.empty() ? 0.f : *std::max_element(sum.begin(), sum.end());
    return (voices + music) * sf::Listener::getGlobalVolume() / 100.f;
}

TEST_F(SoundLayerTest, LoadsEverySoundQuietlyAndWellUnderTenMegabytes) {
    EXPECT_EQ(report.str(), "");
    EXPECT_GT(layer->getLoadedBytes(), 0u);
    EXPECT_LT(layer->getLoadedBytes(), 10u * 1024u * 1024u);
}

TEST_F(SoundLayerTest, ManySoundsAtOnceNeverTakeMoreThanThePoolNorReachFullScale) {
    for (const int volume : {100, SoundLayer::defaultVolume}) {
        layer.reset();
        layer = std::make_unique<SoundLayer>("sound", volume, false, report);
        for (int frames = 0; frames < 5; ++frames) {
            for (int effect = 0; effect < SoundLayer::EffectCount; ++effect) {
                layer->play(static_cast<SoundLayer::Effect>(effect));
                EXPECT_LE(layer->getVoicesPlaying(), SoundLayer::voiceCount);
                EXPECT_LT(worstCaseMix(*layer), 1.f)
                    << "volume " << volume << ", effect " << effect;
            }
            nextFrame();
        }
        // Each frame's last effect was heard, at half its level at least.
        const auto last = static_cast<SoundLayer::Effect>(SoundLayer::EffectCount - 1);
        EXPECT_TRUE(layer->isPlaying(last)) << "volume " << volume;
    }
}

// The moments where several sounds start within a frame or two.
struct Burst {
    const char* name;
    std::vector<std::vector<SoundLayer::Effect>> frames;
};

TEST_F(SoundLayerTest, SoundsThatMeetStayUnderFullScaleAtFullVolume) {
    using E = SoundLayer::Effect;
    const std::vector<Burst> bursts = {
        {"a hit and its fireball", {{E::HitElement2, E::Fireball}}},
        {"the last hit, a fall and the victory",
         {{E::HitPhysical, E::Fireball, E::FighterFalls}, {E::Victory}}},
        {"the last hit and the victory at once",
         {{E::HitElement4, E::Fireball, E::FighterFalls, E::Victory}}},
        {"defeat and the game over", {{E::FighterFalls}, {E::Defeat, E::GameOver}}},
        {"a battle beginning from the map",
         {{E::EnemyAppears}, {E::MenuConfirm, E::BattleStart}, {E::MenuMove}}},
    };
    for (const Burst& burst : bursts) {
        layer.reset();
        layer = std::make_unique<SoundLayer>("sound", 100, false, report);
        for (const auto& frameEffects : burst.frames) {
            for (const E effect : frameEffects) {
                layer->play(effect);
                EXPECT_TRUE(layer->isPlaying(effect)) << burst.name << ": " << effect;
                EXPECT_LT(worstCaseMix(*layer), 1.f) << burst.name << ": " << effect;
            }
            nextFrame();
        }
    }
}

TEST_F(SoundLayerTest, AnEffectStartsOnceAFrame) {
    layer->play(SoundLayer::Fireball);
    layer->play(SoundLayer::Fireball);
    EXPECT_EQ(layer->getVoicesPlaying(), 1u);

    nextFrame();
    layer->play(SoundLayer::Fireball);
    EXPECT_EQ(layer->getVoicesPlaying(), 2u);
}

// How many voices one event of a battle starts.
struct HeardEvent {
    const char* name;
    std::vector<BattleEvent> before;
    BattleEvent event;
    std::size_t voices;
};

TEST_F(SoundLayerTest, BattleEventsAreHeard) {
    const BattleEvent hit = BattleEvents::Hit{nullptr, nullptr, 3, BattleEnums::Element2, false};
    const BattleEvent heal = BattleEvents::Heal{nullptr, 5};
    const std::vector<HeardEvent> cases = {
        {"a hit and its fireball", {}, hit, 2},
        {"an effect's fireball", {}, BattleEvents::EffectApplied{nullptr, nullptr, 1, 2}, 1},
        {"a heal", {}, heal, 1},
        {"the recovery after a won battle", {BattleEvents::Victory{10}}, heal, 0},
        {"a heal in the next battle",
         {BattleEvents::Victory{10}, BattleEvents::TurnBegins{nullptr}},
         heal,
         1},
        {"a fighter falling", {}, BattleEvents::FighterFalls{nullptr}, 1},
        {"defeat", {}, BattleEvents::Defeat{}, 1},
        {"experience, silently", {}, BattleEvents::ExperienceGained{nullptr, 4}, 0},
    };
    for (const HeardEvent& heard : cases) {
        layer.reset();
        SetUp();
        for (const BattleEvent& earlier : heard.before) {
            layer->onBattleEvent(earlier);
        }
        // Whatever the earlier events started has its own voices.
        const std::size_t playing = layer->getVoicesPlaying();
        nextFrame();
        layer->onBattleEvent(heard.event);
        EXPECT_EQ(layer->getVoicesPlaying() - playing, heard.voices) << heard.name;
    }
}

struct EnemyVoiceCase {
    const char* name;
    int type;
    bool falls;
    // The kind's own sound; MenuMove for none.
    SoundLayer::Effect own;
    std::size_t voices;
};

// A kind with a voice cries as it begins its turn and makes its own sound
// over the common one as it falls; the bats keep to the common sounds. The
// sound is told apart by starting it first in the same frame: an effect
// starts once a frame, so the event then starts one voice fewer.
TEST_F(SoundLayerTest, EnemyKindsAreHeardByTheirOwnVoices) {
    const std::vector<EnemyVoiceCase> cases = {
        {"a bat's turn", EnemyKind::Bat, false, SoundLayer::MenuMove, 0},
        {"a bat falling", EnemyKind::Bat, true, SoundLayer::MenuMove, 1},
        {"a spider's turn", EnemyKind::Spider, false, SoundLayer::SpiderCry, 1},
        {"a spider falling", EnemyKind::Spider, true, SoundLayer::SpiderFalls, 2},
        {"a sporeling's turn", EnemyKind::Sporeling, false, SoundLayer::SporelingCry, 1},
        {"a sporeling falling", EnemyKind::Sporeling, true, SoundLayer::SporelingFalls, 2},
        {"the warden's turn", EnemyKind::Warden, false, SoundLayer::WardenCry, 1},
        {"the warden falling", EnemyKind::Warden, true, SoundLayer::WardenFalls, 2},
    };
    for (const EnemyVoiceCase& heard : cases) {
        const std::unique_ptr<Entity> enemy(EnemyFactory::create(heard.type, 3));
        const BattleEvent event = heard.falls ? BattleEvent(BattleEvents::FighterFalls{enemy.get()})
                                              : BattleEvent(BattleEvents::TurnBegins{enemy.get()});
        for (const bool startedFirst : {false, true}) {
            layer.reset();
            SetUp();
            nextFrame();
            if (startedFirst && heard.own != SoundLayer::MenuMove) {
                layer->play(heard.own);
            }
            const std::size_t playing = layer->getVoicesPlaying();
            layer->onBattleEvent(event);
            const std::size_t expected =
                startedFirst && heard.own != SoundLayer::MenuMove ? heard.voices - 1 : heard.voices;
            EXPECT_EQ(layer->getVoicesPlaying() - playing, expected)
                << heard.name << (startedFirst ? ", its sound started first" : "");
        }
    }
}

TEST_F(SoundLayerTest, TheMuteKeyTogglesOncePerPress) {
    const std::vector<bool> held = {true, true, true, false, true, false, false};
    const std::vector<bool> mutedAfter = {true, true, true, true, false, false, false};
    for (std::size_t i = 0; i < held.size(); ++i) {
        nextFrame(nullptr, held[i]);
        EXPECT_EQ(layer->isMuted(), mutedAfter[i]) << "frame " << i;
    }
}

TEST_F(SoundLayerTest, MusicFadesOutBeforeTheNextBegins) {
    std::vector<std::string> log;
    RecordingScene cave(log, "level");

    nextFrame(&cave);
    EXPECT_EQ(layer->getMusic(), SoundLayer::Music::Cave);
    EXPECT_TRUE(layer->isFading()) << "fading in";
    for (int frames = 0; frames < 120; ++frames) {
        nextFrame(&cave);
    }
    EXPECT_FALSE(layer->isFading()) << "settled";
    // Half a second after the level left, the caves' music still fades.
    for (int frames = 0; frames < 30; ++frames) {
        nextFrame(nullptr);
    }
    EXPECT_EQ(layer->getMusic(), SoundLayer::Music::Cave);
    EXPECT_TRUE(layer->isFading()) << "fading out";
    for (int frames = 0; frames < 40; ++frames) {
        nextFrame(nullptr);
    }
    EXPECT_EQ(layer->getMusic(), SoundLayer::Music::None);
    for (int frames = 0; frames < 70; ++frames) {
        nextFrame(nullptr);
    }
    EXPECT_FALSE(layer->isFading()) << "the silence settled";
}

// A whole battle through the controller, heard as a game in a window hears
// it: the layer listens to the signals and the battle, and is updated after
// every frame.
class SoundOfABattle : public BattleSceneFixture {
protected:
    void SetUp() override {
        BattleSceneFixture::SetUp();
        ::setenv("ALSOFT_DRIVERS", "null", 1);
        layer = std::make_unique<SoundLayer>("sound", SoundLayer::defaultVolume, false, report);
        ASSERT_TRUE(layer->isOn()) << report.str();
        context.getSignals().addListener(layer.get());
        game().setBattleListener(layer.get());
    }

    void TearDown() override {
        context.getSignals().removeListener(layer.get());
        game().setBattleListener(nullptr);
        BattleSceneFixture::TearDown();
    }

    static CaveCrawlGame& game() { return dynamic_cast<CaveCrawlGame&>(controller().getGame()); }

    void step(bool confirmHeld) {
        confirmHeld ? keys.press(confirm) : keys.release(confirm);
        controller().tick();
        layer->update(1.f / 60.f, controller().getActiveScene(), false);
    }

    // Confirms every command until the battle is gone; true if it went.
    bool fightToTheEnd(int maxFrames) {
        std::ostringstream gameOverLine;
        const StreamRedirect quiet(std::cout, gameOverLine);
        for (int frames = 0; frames < maxFrames; ++frames) {
            if (dynamic_cast<SceneManagerBattle*>(controller().getActiveScene()) == nullptr) {
                return true;
            }
            step(frames % 2 == 0);
        }
        return false;
    }

    std::ostringstream report;
    std::unique_ptr<SoundLayer> layer;
};

TEST_F(SoundOfABattle, TheGameOverPictureIsHeard) {
    addMember(30, 10, 1);
    Entity* bat = EnemyFactory::create(0);
    bat->setAttribute(BattleEnums::Strength, 1000);
    bat->setAttribute(BattleEnums::Speed, 5);
    controller().startBattle({bat});

    ASSERT_TRUE(fightToTheEnd(3000));
    ASSERT_NE(dynamic_cast<SceneManagerGameOver*>(controller().getActiveScene()), nullptr);
    EXPECT_TRUE(layer->isPlaying(SoundLayer::GameOver));
    EXPECT_TRUE(layer->isPlaying(SoundLayer::Defeat));
}

TEST_F(SoundOfABattle, AWonBattleEndsWithoutTheGameOverSound) {
    addMember(100, 100, 1000);
    controller().startBattle({EnemyFactory::create(0)});

    ASSERT_TRUE(fightToTheEnd(3000));
    EXPECT_EQ(dynamic_cast<SceneManagerGameOver*>(controller().getActiveScene()), nullptr);
    EXPECT_FALSE(layer->isPlaying(SoundLayer::GameOver));
}

} // namespace
