#pragma once

#include "app/MixHeadroom.h"
#include "core/GameSignalListener.h"
#include "rules/BattleListener.h"

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

class Scene;

// The game's sound: short effects for what the player does and meets, and a
// music loop for the caves and one for battles, faded into each other as the
// screens change. It listens to the game's signals (and, through the game, to
// every battle's events); nothing else calls it. Effects play on a fixed pool
// of voices: when all are busy the oldest is cut, so many sounds at once
// neither stall a frame nor grow without bound.
//
// Nor do they reach full scale, at any volume: the master gain keeps half of
// the range in reserve, and an effect starts at the gain at which it fits
// beside the voices playing and the loudest the music can be (MixHeadroom).
// When it would fit only at less than half its level, the oldest voices are
// cut until it fits better.
//
// Silence is never an error: without an audio device the layer says so once
// and stays silent, and a sound file that cannot be read is named once and
// left out.
class SoundLayer : public GameSignalListener, public BattleListener {
public:
    enum Effect {
        MenuMove,
        MenuConfirm,
        ChestOpen,
        Stairs,
        EnemyAppears,
        BattleStart,
        HitPhysical,
        HitElement1,
        HitElement2,
        HitElement3,
        HitElement4,
        Heal,
        Fireball,
        FighterFalls,
        Victory,
        Defeat,
        GameOver,
        // The deeper levels' enemies: a cry as one acts, and its own fall.
        SpiderCry,
        SpiderFalls,
        SporelingCry,
        SporelingFalls,
        WardenCry,
        WardenFalls,
        EffectCount
    };
    enum class Music { None, Cave, Battle };

    static constexpr std::size_t voiceCount = 16;
    static constexpr int defaultVolume = 60;
    // The music's volume (0 to 100) when it has faded in: under the effects,
    // which the player should hear over it.
    static constexpr float musicVolume = 55.f;
    // The master gain at --volume 100; the rest of the range is headroom for
    // sounds that meet.
    static constexpr float headroom = 0.5f;
    // The most the mix may reach, from 0 to full scale 1, leaving a margin
    // for OpenAL's resampling.
    static constexpr float ceiling = 0.95f;
    // The least part of its level an effect starts with before older voices
    // are cut to make room.
    static constexpr float leastGain = 0.5f;

    // Opens the audio device and loads every sound of the folder (the files
    // cavecrawl-sound writes). volume is 0 to 100. Problems are reported on
    // `report`, one line each.
    SoundLayer(const std::filesystem::path& folder, int volume, bool muted, std::ostream& report);
    virtual ~SoundLayer();

    SoundLayer(const SoundLayer&) = delete;
    SoundLayer& operator=(const SoundLayer&) = delete;

    // The file an effect is loaded from.
    static const char* getFileName(Effect effect);
    // False without an audio device: then nothing ever plays.
    bool isOn() const;
    bool isMuted() const;
    void setMuted(bool muted);
    // 0 to 100, as the player sets it.
    void setVolume(int volume);
    // Bytes of samples held for the effects (the music streams from disk).
    std::size_t getLoadedBytes() const;
    // The voices playing now.
    std::size_t getVoicesPlaying() const;
    // Whether a voice plays the effect now.
    bool isPlaying(Effect effect) const;
    // Every voice, playing or not, with the buffer and gain it was started with.
    const std::vector<sf::Sound>& getVoices() const;
    Music getMusic() const;

    // An effect already started in this frame is not started again: two
    // copies at once only sound louder, and a skill hitting every enemy
    // would take the whole pool.
    void play(Effect effect);
    void onGameSignal(GameSignal signal) override;
    // Hits by their kind, the fireball every hit and effect shows, heals,
    // falls, and the battle's end; and the cries and falls of the enemy
    // kinds that have voices of their own.
    void onBattleEvent(const BattleEvent& event) override;
    // Once a frame: the music for the scene on top, fading over a second
    // from the last; M pressed (held now, not in the last frame) toggles
    // muting.
    void update(float frameSeconds, Scene* top, bool muteKeyHeld);
    // Whether the last update left the music fading: its volume moves frame
    // by frame until it settles.
    bool isFading() const;

private:
    bool openDevice(std::ostream& report);
    void loadEffects(const std::filesystem::path& folder, std::ostream& report);
    void openMusic(const std::filesystem::path& folder, std::ostream& report);
    sf::Sound& freeVoice();
    // A cry when an enemy with a voice begins its turn, its own sound when
    // it falls (over the fall every fighter makes).
    void playEnemyVoice(const BattleEvent& event);
    // Takes the voices playing into mixNow, once a frame: asking OpenAL for
    // a voice's offset waits for its mixer. Sounds that start later in the
    // frame join it from their start.
    void listenToTheMix();
    // The gain at which the effect fits beside the voices playing, cutting
    // the oldest of them while it would fit only below leastGain.
    float makeRoom(Effect effect);
    static Music musicFor(Scene* top);
    sf::Music* track(Music music);
    void applyVolume();

    bool on;
    bool muted;
    float volume;
    std::array<std::optional<sf::SoundBuffer>, EffectCount> buffers;
    std::array<MixHeadroom::Envelope, EffectCount> envelopes;
    // What the mix keeps for the music: its loudest sample at its volume.
    float musicReserve;
    // Made once the device is open: a voice is a source of the device.
    std::vector<sf::Sound> voices;
    // When each voice last started, to cut the oldest, and its sound and gain.
    std::array<std::uint64_t, voiceCount> startedAt;
    std::array<MixHeadroom::Voice, voiceCount> voiceMix;
    // The voices playing in this frame, by their index; empty until a sound
    // starts in the frame.
    std::vector<std::pair<std::size_t, MixHeadroom::Voice>> mixNow;
    bool mixHeard;
    std::uint64_t plays;
    std::unique_ptr<sf::Music> caveMusic;
    std::unique_ptr<sf::Music> battleMusic;
    Music music;
    // 0 to 1: how far the music playing has faded in.
    float musicLevel;
    bool fading;
    bool muteKeyWasHeld;
    std::bitset<EffectCount> startedThisFrame;
    // The battle heard last is won: its recovery heals make no sound.
    bool victoryHeard;
};
