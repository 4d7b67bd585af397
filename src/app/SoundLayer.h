#pragma once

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
#include <vector>

class Scene;

// The game's sound: short effects for what the player does and meets, and a
// music loop for the caves and one for battles, faded into each other as the
// screens change. It listens to the game's signals (and, through the game, to
// every battle's events); nothing else calls it. Effects play on a fixed pool
// of voices: when all are busy the oldest is cut, so many sounds at once
// neither stall a frame nor grow without bound.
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

private:
    bool openDevice(std::ostream& report);
    void loadEffects(const std::filesystem::path& folder, std::ostream& report);
    void openMusic(const std::filesystem::path& folder, std::ostream& report);
    sf::Sound& freeVoice();
    // A cry when an enemy with a voice begins its turn, its own sound when
    // it falls (over the fall every fighter makes).
    void playEnemyVoice(const BattleEvent& event);
    static Music musicFor(Scene* top);
    sf::Music* track(Music music);
    void applyVolume();

    bool on;
    bool muted;
    float volume;
    std::array<std::optional<sf::SoundBuffer>, EffectCount> buffers;
    // Made once the device is open: a voice is a source of the device.
    std::vector<sf::Sound> voices;
    // When each voice last started, to cut the oldest.
    std::array<std::uint64_t, voiceCount> startedAt;
    std::uint64_t plays;
    std::unique_ptr<sf::Music> caveMusic;
    std::unique_ptr<sf::Music> battleMusic;
    Music music;
    // 0 to 1: how far the music playing has faded in.
    float musicLevel;
    bool muteKeyWasHeld;
    std::bitset<EffectCount> startedThisFrame;
    // The battle heard last is won: its recovery heals make no sound.
    bool victoryHeard;
};
