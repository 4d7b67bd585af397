/*
 * Plays the game's effects and music through SFML. Game signals and battle events end in play(),
 * which picks a voice, finds a gain at which the new sound fits beside those already playing, and
 * starts it. update() has to run once a frame: it lets each effect start again, makes the next
 * play() look at the voices afresh, and moves the music's fade along. When no audio device opens,
 * the voices are never created and playing does nothing, while the mute and volume settings are
 * still kept.
 */
#include "app/SoundLayer.h"

#include "core/LeakCheckPause.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyKind.h"
#include "scenes/SceneManagerBattle.h"
#include "scenes/SceneManagerGameOver.h"

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Audio/Listener.hpp>
#include <SFML/System/Err.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>
#include <string>

namespace {

// Indexed by SoundLayer::Effect, so the order must follow that enum; the assertion below checks
// the number of names, not their order.
const char* const effectFiles[] = {
    "menu-move.wav",       "menu-confirm.wav",  "chest-open.wav",   "stairs.wav",
    "enemy-appears.wav",   "battle-start.wav",  "hit-physical.wav", "hit-element1.wav",
    "hit-element2.wav",    "hit-element3.wav",  "hit-element4.wav", "heal.wav",
    "fireball.wav",        "fighter-falls.wav", "victory.wav",      "defeat.wav",
    "game-over.wav",       "spider-cry.wav",    "spider-falls.wav", "sporeling-cry.wav",
    "sporeling-falls.wav", "warden-cry.wav",    "warden-falls.wav"};
static_assert(std::size(effectFiles) == SoundLayer::EffectCount, "a file for every effect");

// The time for a full fade one way; a change of music fades out and then in, so it takes twice
// this.
const float fadeSeconds = 1.f;
const unsigned probeRate = 22050;

// The audio libraries tell of a missing device on standard error, and SFML
// on its own error stream, many lines at a time; while they are asked, both
// are held back.
class QuietAudio {
public:
    // The initialisers run in the order the members are declared: captured must exist before its
    // buffer is lent to SFML, and standard error must be duplicated before descriptor 2 is pointed
    // elsewhere.
    QuietAudio() : sfmlErrors(sf::err().rdbuf(captured.rdbuf())), standardError(::dup(2)) {
        const int nowhere = ::open("/dev/null", O_WRONLY);
        if (nowhere >= 0) {
            ::dup2(nowhere, 2);
            ::close(nowhere);
        }
    }

    // SFML gets its own buffer back here, before captured is destroyed; otherwise its error stream
    // would be left writing to a dead buffer.
    ~QuietAudio() {
        if (standardError >= 0) {
            ::dup2(standardError, 2);
            ::close(standardError);
        }
        sf::err().rdbuf(sfmlErrors);
    }

    QuietAudio(const QuietAudio&) = delete;
    QuietAudio& operator=(const QuietAudio&) = delete;

    // Knows only what came through SFML's stream; what the libraries wrote to standard error is
    // gone.
    bool heardComplaints() const { return !captured.str().empty(); }

private:
    std::ostringstream captured;
    std::streambuf* sfmlErrors;
    int standardError;
};

struct EnemyVoice {
    SoundLayer::Effect cry;
    SoundLayer::Effect falls;
};

// The bats make only the sounds every fighter makes.
std::optional<EnemyVoice> voiceOf(const Entity* fighter) {
    // A null fighter or one that is no Enemy, such as a party member, is treated as a bat and so
    // has no voice of its own.
    const auto* enemy = dynamic_cast<const Enemy*>(fighter);
    switch (enemy != nullptr ? enemy->getType() : EnemyKind::Bat) {
    case EnemyKind::Spider:
        return EnemyVoice{SoundLayer::SpiderCry, SoundLayer::SpiderFalls};
    case EnemyKind::Sporeling:
        return EnemyVoice{SoundLayer::SporelingCry, SoundLayer::SporelingFalls};
    case EnemyKind::Warden:
        return EnemyVoice{SoundLayer::WardenCry, SoundLayer::WardenFalls};
    default:
        return std::nullopt;
    }
}

// SFML's sound files wait forever for the data of a folder in a file's place.
bool isReadableFile(const std::filesystem::path& file) {
    // With an error code to fill, a missing or unreachable path gives false instead of an
    // exception.
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

// The loudest sample of a sound file, read a second at a time; 0 when it
// cannot be read.
float loudestSample(const std::filesystem::path& file) {
    const QuietAudio quiet;
    sf::InputSoundFile input;
    if (!input.openFromFile(file.string())) {
        return 0.f;
    }
    // One second of all channels together: 44100 Hz in stereo makes 88200 samples. At least one is
    // kept, for an empty buffer could read nothing.
    std::vector<sf::Int16> samples(std::max(input.getSampleRate() * input.getChannelCount(), 1u));
    float loudest = 0.f;
    while (const sf::Uint64 read = input.read(samples.data(), samples.size())) {
        const auto envelope = MixHeadroom::measure(samples.data(), static_cast<std::size_t>(read),
                                                   input.getChannelCount(), input.getSampleRate());
        loudest = std::max(loudest, MixHeadroom::peak(envelope));
    }
    return loudest;
}

} // namespace

// The order matters: the device is tried first, and the music is measured before any effect can
// play, because makeRoom() relies on musicReserve. The voices are sized once, and play() works out
// a voice's index from its address in the vector.
SoundLayer::SoundLayer(const std::filesystem::path& folder, int volume, bool muted,
                       std::ostream& report)
    : on(false), muted(muted), volume(static_cast<float>(std::clamp(volume, 0, 100))),
      musicReserve(0.f), startedAt(), voiceMix(), mixHeard(false), plays(0), music(Music::None),
      musicLevel(0.f), fading(false), muteKeyWasHeld(false), victoryHeard(false) {
    on = openDevice(report);
    if (!on) {
        return;
    }
    voices.resize(voiceCount);
    loadEffects(folder, report);
    openMusic(folder, report);
    applyVolume();
}

SoundLayer::~SoundLayer() = default;

const char* SoundLayer::getFileName(Effect effect) {
    return effectFiles[effect];
}

bool SoundLayer::openDevice(std::ostream& report) {
    bool opened = false;
    {
        // The block ends before the report is written: while this object lives, a report going to
        // standard error would be swallowed.
        const QuietAudio quiet;
        const LeakCheckPause audioStartup;
        sf::SoundBuffer probe;
        const sf::Int16 silence[4] = {0, 0, 0, 0};
        // A few silent samples serve as the test. Loading must succeed, the buffer must report the
        // rate it was given, and SFML must not have complained; one failure among the three turns
        // the sound off.
        opened = probe.loadFromSamples(silence, 4, 1, probeRate) &&
                 probe.getSampleRate() == probeRate && !quiet.heardComplaints();
    }
    if (!opened) {
        report << "Sound is off: no audio device could be opened." << std::endl;
    }
    return opened;
}

// A file that is missing, unreadable or without samples leaves its buffer empty, which play() and
// isPlaying() check for, so one bad file silences only its own effect.
void SoundLayer::loadEffects(const std::filesystem::path& folder, std::ostream& report) {
    for (int effect = 0; effect < EffectCount; ++effect) {
        const std::filesystem::path file = folder / effectFiles[effect];
        sf::SoundBuffer buffer;
        bool loaded = false;
        if (isReadableFile(file)) {
            const QuietAudio quiet;
            loaded = buffer.loadFromFile(file.string()) && buffer.getSampleCount() > 0;
        }
        if (loaded) {
            // Measured while the samples are still in this buffer, before it is moved away. The
            // mix later points at these envelopes, so they must stay where they are.
            envelopes[static_cast<std::size_t>(effect)] =
                MixHeadroom::measure(buffer.getSamples(), buffer.getSampleCount(),
                                     buffer.getChannelCount(), buffer.getSampleRate());
            buffers[static_cast<std::size_t>(effect)] = std::move(buffer);
        } else {
            report << file.string() << ": cannot be read; the game goes on without it" << std::endl;
        }
    }
}

// A loop that cannot be opened stays a null pointer, which update() skips. Each opened loop may
// raise musicReserve: at a musicVolume of 50, loudest samples of 0.6 and 0.8 would reserve 0.4.
void SoundLayer::openMusic(const std::filesystem::path& folder, std::ostream& report) {
    const auto open = [&](const char* name) -> std::unique_ptr<sf::Music> {
        const std::filesystem::path file = folder / name;
        auto loop = std::make_unique<sf::Music>();
        bool opened = false;
        if (isReadableFile(file)) {
            const QuietAudio quiet;
            opened = loop->openFromFile(file.string());
        }
        if (!opened) {
            report << file.string() << ": cannot be read; the game goes on without it" << std::endl;
            return nullptr;
        }
        loop->setLoop(true);
        // One loop plays at a time: the mix keeps room for the louder.
        musicReserve = std::max(musicReserve, loudestSample(file) * musicVolume / 100.f);
        return loop;
    };
    caveMusic = open("music-cave.wav");
    battleMusic = open("music-battle.wav");
}

bool SoundLayer::isOn() const {
    return on;
}

bool SoundLayer::isMuted() const {
    return muted;
}

void SoundLayer::setMuted(bool mute) {
    muted = mute;
    applyVolume();
}

void SoundLayer::setVolume(int newVolume) {
    volume = static_cast<float>(std::clamp(newVolume, 0, 100));
    applyVolume();
}

// Muting leaves the volume itself alone, so a volume chosen while muted takes effect when the
// sound comes back.
void SoundLayer::applyVolume() {
    if (on) {
        sf::Listener::setGlobalVolume(muted ? 0.f : volume * headroom);
    }
}

std::size_t SoundLayer::getLoadedBytes() const {
    std::size_t bytes = 0;
    for (const auto& buffer : buffers) {
        // The sample count covers all channels, so it needs no further factor. The music is
        // streamed from its files and not counted.
        bytes += buffer ? buffer->getSampleCount() * sizeof(sf::Int16) : 0;
    }
    return bytes;
}

std::size_t SoundLayer::getVoicesPlaying() const {
    return static_cast<std::size_t>(
        std::count_if(voices.begin(), voices.end(), [](const sf::Sound& voice) {
            return voice.getStatus() == sf::Sound::Playing;
        }));
}

bool SoundLayer::isPlaying(Effect effect) const {
    if (effect < 0 || effect >= EffectCount || !buffers[effect]) {
        return false;
    }
    // A voice is recognised by the address of its buffer. It keeps that buffer after the sound
    // ends, so its status has to be checked as well.
    const sf::SoundBuffer* buffer = &*buffers[effect];
    return std::any_of(voices.begin(), voices.end(), [buffer](const sf::Sound& voice) {
        return voice.getBuffer() == buffer && voice.getStatus() == sf::Sound::Playing;
    });
}

const std::vector<sf::Sound>& SoundLayer::getVoices() const {
    return voices;
}

SoundLayer::Music SoundLayer::getMusic() const {
    return music;
}

// An effect starts at most once between two calls of update(): two hits in one frame give a single
// fireball sound. The mix is read before a voice is chosen, and the chosen voice then leaves it,
// so a sound that is being replaced takes no room from its successor.
void SoundLayer::play(Effect effect) {
    if (!on || effect < 0 || effect >= EffectCount || !buffers[effect] ||
        startedThisFrame.test(effect)) {
        return;
    }
    startedThisFrame.set(effect);
    listenToTheMix();
    sf::Sound& voice = freeVoice();
    voice.stop();
    const auto index = static_cast<std::size_t>(&voice - voices.data());
    mixNow.erase(std::remove_if(mixNow.begin(), mixNow.end(),
                                [index](const auto& heard) { return heard.first == index; }),
                 mixNow.end());
    voiceMix[index] = MixHeadroom::Voice{&envelopes[effect], 0.f, makeRoom(effect)};
    // Entered by hand, because the voices are read only once a frame; a second effect in this
    // frame must count this one too.
    mixNow.emplace_back(index, voiceMix[index]);
    voice.setBuffer(*buffers[effect]);
    // Set on every play, since the voice still has the gain of the sound it played before.
    voice.setVolume(voiceMix[index].gain * 100.f);
    voice.play();
}

// Takes stock of the playing voices at the first effect of a frame. Each keeps its envelope and
// gain and gets its present offset, so that only the rest of the sound counts against a new one.
void SoundLayer::listenToTheMix() {
    if (mixHeard) {
        return;
    }
    mixHeard = true;
    mixNow.clear();
    for (std::size_t i = 0; i < voices.size(); ++i) {
        if (voices[i].getStatus() == sf::Sound::Playing && voiceMix[i].envelope != nullptr) {
            MixHeadroom::Voice heard = voiceMix[i];
            heard.offsetSeconds = voices[i].getPlayingOffset().asSeconds();
            mixNow.emplace_back(i, heard);
        }
    }
}

// The room is divided by headroom because the master volume multiplies by it afterwards: with a
// ceiling of 0.9, a headroom of 0.6 and a reserve of 0.3, the effects would share 1.2. While the
// fitting gain is below leastGain, the oldest sound is stopped and the fit tried again. Each round
// removes one sound, so the loop ends at the latest with none left, and then takes whatever gain
// fits.
float SoundLayer::makeRoom(Effect effect) {
    // In the units of the sounds' own samples: the master gain comes after.
    const float room = ceiling / headroom - musicReserve;
    while (true) {
        std::vector<MixHeadroom::Voice> playing;
        for (const auto& heard : mixNow) {
            playing.push_back(heard.second);
        }
        const float gain = MixHeadroom::fittingGain(envelopes[effect], 1.f, playing, room);
        if (gain >= leastGain || mixNow.empty()) {
            return gain;
        }
        const auto oldest = std::min_element(
            mixNow.begin(), mixNow.end(), [this](const auto& first, const auto& second) {
                return startedAt[first.first] < startedAt[second.first];
            });
        voices[oldest->first].stop();
        mixNow.erase(oldest);
    }
}

// Takes the first voice that is not playing, or else the one started longest ago. With three busy
// voices stamped 7, 5 and 9, the second is chosen and stamped 10. The caller must stop it, as it
// may still be sounding.
sf::Sound& SoundLayer::freeVoice() {
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < voices.size(); ++i) {
        if (voices[i].getStatus() != sf::Sound::Playing) {
            chosen = i;
            break;
        }
        if (startedAt[i] < startedAt[chosen]) {
            chosen = i;
        }
    }
    startedAt[chosen] = ++plays;
    return voices[chosen];
}

void SoundLayer::onGameSignal(GameSignal signal) {
    switch (signal) {
    case GameSignal::MenuMoved:
        play(MenuMove);
        break;
    case GameSignal::MenuConfirmed:
        play(MenuConfirm);
        break;
    case GameSignal::ChestOpened:
        play(ChestOpen);
        break;
    case GameSignal::StairsTaken:
        play(Stairs);
        break;
    case GameSignal::WandererAppeared:
        play(EnemyAppears);
        break;
    case GameSignal::BattleBegan:
        play(BattleStart);
        break;
    case GameSignal::GameOver:
        play(GameOver);
        break;
    case GameSignal::RunWon:
        // The same effect as for a won battle.
        play(Victory);
        break;
    }
}

// Comes before the general sounds of the same event; a falling spider makes its own sound and then
// the one all fighters share.
void SoundLayer::playEnemyVoice(const BattleEvent& event) {
    if (const auto* turn = std::get_if<BattleEvents::TurnBegins>(&event)) {
        if (const std::optional<EnemyVoice> voice = voiceOf(turn->fighter)) {
            play(voice->cry);
        }
    } else if (const auto* fall = std::get_if<BattleEvents::FighterFalls>(&event)) {
        if (const std::optional<EnemyVoice> voice = voiceOf(fall->fighter)) {
            play(voice->falls);
        }
    }
}

void SoundLayer::onBattleEvent(const BattleEvent& event) {
    playEnemyVoice(event);
    if (const auto* hit = std::get_if<BattleEvents::Hit>(&event)) {
        // The hit effects must follow HitPhysical in the enum in the order of the hit types: type
        // 2 plays the second one after it. A type outside 0 to 4 takes the nearest end.
        const int kind = std::clamp(static_cast<int>(hit->type), 0, 4);
        play(static_cast<Effect>(HitPhysical + kind));
        play(Fireball);
    } else if (std::holds_alternative<BattleEvents::EffectApplied>(event)) {
        play(Fireball);
    } else if (std::holds_alternative<BattleEvents::Heal>(event) && !victoryHeard) {
        play(Heal);
    } else if (std::holds_alternative<BattleEvents::FighterFalls>(event)) {
        play(FighterFalls);
    } else if (std::holds_alternative<BattleEvents::Victory>(event)) {
        // Keeps the heals that follow a victory silent until the next turn begins.
        victoryHeard = true;
        play(Victory);
    } else if (std::holds_alternative<BattleEvents::Defeat>(event)) {
        play(Defeat);
    } else if (std::holds_alternative<BattleEvents::TurnBegins>(event)) {
        victoryHeard = false;
    }
}

// The music changes only at level 0: with frames of 0.25 seconds, a full level needs four updates
// to fall, and the fifth swaps the loops and starts the rise. If the old scene returns during the
// fall, the level climbs again and the loop is not restarted.
void SoundLayer::update(float frameSeconds, Scene* top, bool muteKeyHeld) {
    startedThisFrame.reset();
    mixHeard = false;
    // Only the frame in which the key goes down counts, so holding it does not flip the sound back
    // and forth.
    if (muteKeyHeld && !muteKeyWasHeld) {
        setMuted(!muted);
    }
    muteKeyWasHeld = muteKeyHeld;
    fading = false;
    if (!on) {
        return;
    }
    const Music wanted = musicFor(top);
    if (wanted != music && musicLevel <= 0.f) {
        if (sf::Music* leaving = track(music)) {
            // The caves' loop goes on where it was after a battle.
            music == Music::Cave ? leaving->pause() : leaving->stop();
        }
        music = wanted;
        // Playing resumes a paused loop where it stopped and begins a stopped one from its start,
        // so each battle opens with the beginning of its music.
        if (sf::Music* coming = track(music)) {
            coming->play();
        }
    }
    musicLevel += (wanted == music ? 1.f : -1.f) * frameSeconds / fadeSeconds;
    // One very long frame can finish a fade but not push the level past either end.
    musicLevel = std::clamp(musicLevel, 0.f, 1.f);
    fading = wanted != music || musicLevel < 1.f;
    if (sf::Music* playing = track(music)) {
        playing->setVolume(musicVolume * musicLevel);
    }
}

bool SoundLayer::isFading() const {
    return fading;
}

// Only the scene on top counts. Whatever is neither a battle, an ending nor an empty stack has the
// caves' music, menus included.
SoundLayer::Music SoundLayer::musicFor(Scene* top) {
    if (dynamic_cast<SceneManagerBattle*>(top) != nullptr) {
        return Music::Battle;
    }
    if (dynamic_cast<SceneManagerGameOver*>(top) != nullptr || top == nullptr) {
        return Music::None;
    }
    return Music::Cave;
}

// Null for silence and also for a loop that could not be opened, so callers must check.
sf::Music* SoundLayer::track(Music which) {
    switch (which) {
    case Music::Cave:
        return caveMusic.get();
    case Music::Battle:
        return battleMusic.get();
    case Music::None:
        break;
    }
    return nullptr;
}
