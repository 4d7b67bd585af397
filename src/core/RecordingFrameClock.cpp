/*
 * Samples the clock and the keyboard once per restart and gives the same key set to the game's key
 * source and to the writer, so the recording matches what the frame was played with.
 */
#include "core/RecordingFrameClock.h"

#include "core/Configuration.h"

#include <utility>

RecordingFrameClock::RecordingFrameClock(FrameClock& measured, const KeySource& keyboard,
                                         std::vector<sf::Keyboard::Key> watched,
                                         SnapshotKeySource& keys, ReplayWriter& writer)
    : measured(measured), keyboard(keyboard), watched(std::move(watched)), keys(keys),
      writer(writer) {}

sf::Time RecordingFrameClock::restart() {
    const sf::Time frameTime = measured.restart();
    KeySet held;
    for (const sf::Keyboard::Key key : watched) {
        // An unbound key is sf::Keyboard::Unknown, -1; without the range check the cast would make
        // it a huge index.
        if (key >= 0 && key < sf::Keyboard::KeyCount && keyboard.isKeyPressed(key)) {
            held.set(static_cast<std::size_t>(key));
        }
    }
    keys.setHeld(held);
    writer.addFrame(frameTime, held);
    return frameTime;
}

std::vector<sf::Keyboard::Key> RecordingFrameClock::keysTheGameReads() {
    const Configuration& configuration = Configuration::getInstance();
    std::vector<sf::Keyboard::Key> keys;
    // A key bound to two actions is listed twice, which only sets its bit twice.
    for (int action = 0; action < configuration.getKeyCount(); ++action) {
        keys.push_back(configuration.getKey(static_cast<KeyAction>(action)));
    }
    keys.push_back(sf::Keyboard::L);
    // The sound's mute key: a replay in a window mutes where the player did.
    keys.push_back(sf::Keyboard::M);
    return keys;
}
