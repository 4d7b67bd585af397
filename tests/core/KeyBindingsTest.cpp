// The player's keys become the game's keys; the game, and its recordings,
// only ever see the game's keys.
#include "core/BoundKeySource.h"
#include "core/FixedFrameClock.h"
#include "core/KeyBindings.h"
#include "core/RecordingFrameClock.h"
#include "core/ReplayWriter.h"
#include "core/ScriptedKeySource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include <string>
#include <vector>

namespace {

using Key = sf::Keyboard::Key;

TEST(KeyBindings, DefaultsAreTheGameKeysWithReturnEscapeAndBackspaceBeside) {
    const KeyBindings keys;
    // Indexed by the number of the action, so the rows must keep the order of KeyBindings::Action.
    // The order within a row counts too, since binding works on the first key.
    const std::vector<std::vector<Key>> expected = {
        {sf::Keyboard::Up},
        {sf::Keyboard::Down},
        {sf::Keyboard::Right},
        {sf::Keyboard::Left},
        {sf::Keyboard::Space, sf::Keyboard::Enter},
        {sf::Keyboard::Delete, sf::Keyboard::Escape, sf::Keyboard::Backspace},
        {sf::Keyboard::M}};
    for (int action = 0; action < KeyBindings::ActionCount; ++action) {
        const auto bound = static_cast<KeyBindings::Action>(action);
        EXPECT_EQ(keys.getKeys(bound), expected[static_cast<std::size_t>(action)])
            << KeyBindings::getName(bound);
        // Going from action to name and back also proves the names distinct: if two actions shared
        // one, the way back would fail for one of them.
        EXPECT_EQ(KeyBindings::fromName(KeyBindings::getName(bound)), bound);
    }
    EXPECT_TRUE(keys.isValid());
}

struct BindCase {
    std::string name;
    KeyBindings::Action action;
    Key key;
    KeyBindings::Refusal refusal;
    // The action's whole list in order after the attempt; after a refusal this is the default
    // list, unchanged.
    std::vector<Key> keysAfter;
};

TEST(KeyBindings, BindingReplacesTheFirstKeyUnlessTheKeyIsTakenOrKept) {
    // Confirm starts with Space and Enter, so binding Z replaces Space and keeps Enter. Cancel
    // starts with Delete, Escape and Backspace; binding Backspace, which it already has, moves
    // that key to the front and drops none. Keys of other actions and reserved keys are refused.
    const std::vector<BindCase> cases = {
        {"a free key",
         KeyBindings::Confirm,
         sf::Keyboard::Z,
         KeyBindings::Refusal::None,
         {sf::Keyboard::Z, sf::Keyboard::Enter}},
        {"another action's first key",
         KeyBindings::Confirm,
         sf::Keyboard::Up,
         KeyBindings::Refusal::BoundElsewhere,
         {sf::Keyboard::Space, sf::Keyboard::Enter}},
        {"another action's second key",
         KeyBindings::WalkUp,
         sf::Keyboard::Escape,
         KeyBindings::Refusal::BoundElsewhere,
         {sf::Keyboard::Up}},
        {"the level-up test key",
         KeyBindings::WalkUp,
         sf::Keyboard::L,
         KeyBindings::Refusal::Reserved,
         {sf::Keyboard::Up}},
        {"the fullscreen key",
         KeyBindings::Sound,
         sf::Keyboard::F11,
         KeyBindings::Refusal::Reserved,
         {sf::Keyboard::M}},
        {"its own second key",
         KeyBindings::Cancel,
         sf::Keyboard::Backspace,
         KeyBindings::Refusal::None,
         {sf::Keyboard::Backspace, sf::Keyboard::Delete, sf::Keyboard::Escape}},
    };
    for (const BindCase& bindCase : cases) {
        // Each case starts from the defaults, so one binding cannot influence the next.
        KeyBindings keys;
        const KeyBindings::BindResult result = keys.bind(bindCase.action, bindCase.key);
        EXPECT_EQ(result.refusal, bindCase.refusal) << bindCase.name;
        EXPECT_EQ(keys.getKeys(bindCase.action), bindCase.keysAfter) << bindCase.name;
        EXPECT_TRUE(keys.isValid()) << bindCase.name;
    }
    KeyBindings keys;
    // A refusal also tells which action holds the key: Enter is the second key of Confirm.
    EXPECT_EQ(keys.bind(KeyBindings::WalkDown, sf::Keyboard::Enter).holder, KeyBindings::Confirm);
}

TEST(KeyBindings, AKeyTwiceOrNoneIsNotValid) {
    KeyBindings twice;
    // Unlike bind, setKeys stores a list that breaks the rules, so validity has to be asked for
    // afterwards. Space still belongs to Confirm here and is therefore held twice.
    twice.setKeys(KeyBindings::WalkUp, {sf::Keyboard::Space});
    EXPECT_FALSE(twice.isValid());
    KeyBindings none;
    // An action without a key makes the whole table invalid.
    none.setKeys(KeyBindings::Sound, {});
    EXPECT_FALSE(none.isValid());
    KeyBindings reserved;
    // L is not valid even though no other action uses it, because it is reserved.
    reserved.setKeys(KeyBindings::Sound, {sf::Keyboard::L});
    EXPECT_FALSE(reserved.isValid());
}

// Keyboard keys are the player's own and go through the bindings, while pad keys are already the
// game's keys and pass as they are.
struct Held {
    std::vector<Key> keyboard;
    std::vector<Key> pads;
};

TEST(BoundKeySource, TheGameSeesItsOwnKeysForThePlayersKeys) {
    KeyBindings bindings;
    // Confirm now has Z and Enter, and WalkUp only W. Space and Up on the keyboard are left
    // without an action.
    bindings.bind(KeyBindings::Confirm, sf::Keyboard::Z);
    bindings.bind(KeyBindings::WalkUp, sf::Keyboard::W);
    struct Case {
        std::string name;
        Held held;
        std::vector<Key> gameKeys;
    };
    // When the game asks about Space, the keys of Confirm answer: Z or Enter on the keyboard, or
    // Space from a pad. The keyboard's own Space no longer does. L needs no binding and stands for
    // itself.
    const std::vector<Case> cases = {
        {"a bound key", {{sf::Keyboard::Z}, {}}, {sf::Keyboard::Space}},
        {"a second key", {{sf::Keyboard::Enter}, {}}, {sf::Keyboard::Space}},
        {"the game key itself, once bound away", {{sf::Keyboard::Space, sf::Keyboard::Up}, {}}, {}},
        {"a key bound to nothing", {{sf::Keyboard::Q}, {}}, {}},
        {"the level-up test key", {{sf::Keyboard::L}, {}}, {sf::Keyboard::L}},
        {"Escape cancels", {{sf::Keyboard::Escape}, {}}, {sf::Keyboard::Delete}},
        {"a pad", {{}, {sf::Keyboard::Left}}, {sf::Keyboard::Left}},
        {"walking up", {{sf::Keyboard::W}, {}}, {sf::Keyboard::Up}},
    };
    for (const Case& testCase : cases) {
        ScriptedKeySource keyboard;
        ScriptedKeySource pads;
        for (const Key key : testCase.held.keyboard) {
            keyboard.press(key);
        }
        for (const Key key : testCase.held.pads) {
            pads.press(key);
        }
        BoundKeySource bound(keyboard, &pads);
        bound.setBindings(bindings);
        std::vector<Key> seen;
        // Asks about every key code, so a key that wrongly shows through is caught as well as one
        // that fails to appear.
        for (int key = 0; key < sf::Keyboard::KeyCount; ++key) {
            if (bound.isKeyPressed(static_cast<Key>(key))) {
                seen.push_back(static_cast<Key>(key));
            }
        }
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen, testCase.gameKeys) << testCase.name;
    }
}

TEST(BoundKeySource, RawKeysPassTheKeyboardUnchangedAndNoPad) {
    ScriptedKeySource keyboard;
    ScriptedKeySource pads;
    keyboard.press(sf::Keyboard::Q);
    pads.press(sf::Keyboard::Space);
    BoundKeySource bound(keyboard, &pads);
    bool raw = true;
    // Whether raw keys are wanted is asked through a callback, so changing the variable below is
    // enough to switch, without another call on the source.
    bound.setRawKeysWanted([&raw] { return raw; });
    EXPECT_TRUE(bound.isKeyPressed(sf::Keyboard::Q));
    EXPECT_FALSE(bound.isKeyPressed(sf::Keyboard::Space));
    // Translation is back: Q has no action among the default bindings, and the pad, left out while
    // raw keys were wanted, counts again.
    raw = false;
    EXPECT_FALSE(bound.isKeyPressed(sf::Keyboard::Q));
    EXPECT_TRUE(bound.isKeyPressed(sf::Keyboard::Space));
}

// The same play with other keys bound makes the same recording: it keeps the
// game's keys, never the player's.
TEST(BoundKeySource, ARecordingKeepsTheGameKeysWhateverIsBound) {
    struct Player {
        KeyBindings bindings;
        // One entry for each frame, listing all the keys that are down in it.
        std::vector<std::vector<Key>> frames;
    };
    KeyBindings rebound;
    rebound.bind(KeyBindings::Confirm, sf::Keyboard::Z);
    rebound.bind(KeyBindings::WalkDown, sf::Keyboard::S);
    // All three play the same game: nothing, down, confirm together with L, nothing. The second
    // uses S and Z, and its Down in the last frame means nothing once WalkDown is bound to S. The
    // third holds the unbound Q and confirms with Enter instead of Space.
    const std::vector<Player> players = {
        {KeyBindings(), {{}, {sf::Keyboard::Down}, {sf::Keyboard::Space, sf::Keyboard::L}, {}}},
        {rebound,
         {{}, {sf::Keyboard::S}, {sf::Keyboard::Z, sf::Keyboard::L}, {sf::Keyboard::Down}}},
        {KeyBindings(),
         {{sf::Keyboard::Q}, {sf::Keyboard::Down}, {sf::Keyboard::Enter, sf::Keyboard::L}, {}}},
    };
    std::vector<std::string> recordings;
    for (const Player& player : players) {
        ScriptedKeySource keyboard;
        BoundKeySource bound(keyboard, nullptr);
        bound.setBindings(player.bindings);
        FixedFrameClock clock;
        std::ostringstream text;
        // The number is the same for every player, so it cannot make the recordings differ.
        ReplayWriter writer(text, 5u);
        SnapshotKeySource recorded;
        std::vector<Key> everyKey;
        // The recorder watches all keys, not just the game's, so an S or Z that got past the
        // translation would change the text.
        for (int key = 0; key < sf::Keyboard::KeyCount; ++key) {
            everyKey.push_back(static_cast<Key>(key));
        }
        // The recorder reads through the bound source and not the keyboard, which is why it
        // receives keys already translated.
        RecordingFrameClock recorder(clock, bound, everyKey, recorded, writer);
        for (const auto& held : player.frames) {
            // Frames list what is held and not what changed, so the keys of the frame before are
            // let go first.
            keyboard.releaseAll();
            for (const Key key : held) {
                keyboard.press(key);
            }
            // Each restart records one frame, so the keys have to be set before it.
            recorder.restart();
        }
        // The recording is finished before its text is read, so that the comparison covers the
        // whole of it.
        writer.finish();
        recordings.push_back(text.str());
    }
    // Three empty recordings would be equal too; finding Space shows that the keys were really
    // written.
    EXPECT_NE(recordings[0].find("Space"), std::string::npos) << recordings[0];
    EXPECT_EQ(recordings[1], recordings[0]);
    EXPECT_EQ(recordings[2], recordings[0]);
}

} // namespace
