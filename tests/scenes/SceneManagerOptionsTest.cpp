// The options screen: every setting a row, every change kept at once, and
// keys bound by pressing them.
#include "core/MemorySettingsStore.h"
#include "scenes/SceneManagerOptions.h"
#include "support/ScriptedGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Key = sf::Keyboard::Key;

// Each test gets its own store and an options scene already pushed on the controller. The scene
// and the tests share that one store: keys go in through tap, and the outcome is read back from
// the store's settings, the menu's labels and the hint.
class OptionsScreen : public ScriptedGame {
protected:
    void SetUp() override {
        ScriptedGame::SetUp();
        scene = pushScene<SceneManagerOptions>(&target, 640, 480, store);
        controller().tick();
    }

    // Moves the cursor to the row and presses Space on it.
    void choose(int row) {
        // Works from wherever the cursor stands, since at most one of the two loops has anything
        // to do. The row must exist: a number past the last row is never reached, and the loop
        // would not end.
        while (static_cast<int>(scene->getMenu()->getSelected()) < row) {
            tap(sf::Keyboard::Down);
        }
        while (static_cast<int>(scene->getMenu()->getSelected()) > row) {
            tap(sf::Keyboard::Up);
        }
        // What Space does depends on the row: it turns a switch, raises the volume, or starts
        // waiting for a key. After choosing a key row, the next tap is therefore taken as the key
        // to bind.
        tap(sf::Keyboard::Space);
    }

    std::string label(int row) const { return scene->getMenu()->getLabel(row); }

    // A finished screen is popped and deleted at once.
    bool closed() { return controller().getActiveScene() != scene; }

    const std::vector<Key>& keysOf(KeyBindings::Action action) const {
        return store.getSettings().keys.getKeys(action);
    }

    MemorySettingsStore store;
    SceneManagerOptions* scene = nullptr;
};

TEST_F(OptionsScreen, EverySettingHasARowThatShowsIt) {
    const std::vector<std::string> labels = {"Volume: 60",
                                             "Sound: on",
                                             "Fullscreen: off",
                                             "Scaling: crisp",
                                             "Walk up: Up",
                                             "Walk down: Down",
                                             "Walk right: Right",
                                             "Walk left: Left",
                                             "Confirm: Space, Enter",
                                             "Cancel, game menu: Delete, Escape, Backspace",
                                             "Sound on and off: M",
                                             "Restore defaults",
                                             "Back"};
    // Stops the test when the counts differ, because the loop below asks the menu for a label by
    // index.
    ASSERT_EQ(scene->getMenu()->getOptionCount(), labels.size());
    for (std::size_t row = 0; row < labels.size(); ++row) {
        EXPECT_EQ(label(static_cast<int>(row)), labels[row]);
    }
    EXPECT_EQ(scene->getHint(), "Space chooses, Left and Right change, Delete goes back.");
}

struct VolumeCase {
    std::string name;
    std::vector<Key> taps;
    int volume;
};

// The cursor starts on the volume row, so the keys are tapped without choosing a row first. From
// the default of 60, six of the eight Lefts reach 0 and four of the six Rights reach 100; the
// remaining taps must change nothing. Space gives 70, 80, 90, 100 and then wraps to 0.
TEST_F(OptionsScreen, TheVolumeMovesInStepsOfTen) {
    const std::vector<VolumeCase> cases = {
        {"Right", {sf::Keyboard::Right}, 70},
        {"Left", {sf::Keyboard::Left, sf::Keyboard::Left}, 40},
        {"no lower than 0", std::vector<Key>(8, sf::Keyboard::Left), 0},
        {"no higher than 100", std::vector<Key>(6, sf::Keyboard::Right), 100},
        {"Space goes up and round", std::vector<Key>(5, sf::Keyboard::Space), 0},
    };
    for (const VolumeCase& volumeCase : cases) {
        // Puts the volume back to 60 while the same screen stays open, so the next tap has to
        // start from the store's value and not from one the screen remembered.
        store.change(Settings());
        for (const Key key : volumeCase.taps) {
            tap(key);
        }
        EXPECT_EQ(store.getSettings().volume, volumeCase.volume) << volumeCase.name;
        EXPECT_EQ(label(SceneManagerOptions::Volume),
                  "Volume: " + std::to_string(volumeCase.volume))
            << volumeCase.name;
    }
}

// Choosing a row already presses Space on it, so Sound is off after the first line. Right then
// turns it on and Left later takes Scaling back to crisp: with two values, either arrow simply
// switches to the other one.
TEST_F(OptionsScreen, SwitchesTurnWithSpaceLeftOrRight) {
    choose(SceneManagerOptions::Sound);
    EXPECT_FALSE(store.getSettings().soundOn);
    EXPECT_EQ(label(SceneManagerOptions::Sound), "Sound: off");
    tap(sf::Keyboard::Right);
    EXPECT_TRUE(store.getSettings().soundOn);
    choose(SceneManagerOptions::Fullscreen);
    EXPECT_TRUE(store.getSettings().fullscreen);
    choose(SceneManagerOptions::Scaling);
    EXPECT_EQ(store.getSettings().scaling, Settings::Scaling::Stretch);
    EXPECT_EQ(label(SceneManagerOptions::Scaling), "Scaling: stretch");
    tap(sf::Keyboard::Left);
    EXPECT_EQ(store.getSettings().scaling, Settings::Scaling::Crisp);
}

// The key rows follow the order of the actions, so an action's value added to the first key row
// gives its row; for Confirm that is index 8 in the list of labels above.
const int confirmRow = SceneManagerOptions::FirstKeyRow + KeyBindings::Confirm;

// One key pressed while the screen waits for a binding, with Confirm's whole key list and the hint
// expected afterwards.
struct BindCase {
    std::string name;
    Key pressed;
    std::vector<Key> confirmKeys;
    std::string hint;
};

TEST_F(OptionsScreen, AKeyIsBoundByPressingItUnlessItIsTakenKeptOrEscape) {
    // Only the first key of an action is replaced: Z takes the place of Space and Enter stays
    // second. A refused key leaves both as they were.
    const std::vector<BindCase> cases = {
        {"a free key",
         sf::Keyboard::Z,
         {sf::Keyboard::Z, sf::Keyboard::Enter},
         "Confirm is now Z."},
        {"another action's key",
         sf::Keyboard::Up,
         {sf::Keyboard::Space, sf::Keyboard::Enter},
         "Up is already bound to Walk up."},
        {"the level-up test key",
         sf::Keyboard::L,
         {sf::Keyboard::Space, sf::Keyboard::Enter},
         "L is kept by the game (L levels up, F11 is fullscreen)."},
        {"Escape",
         sf::Keyboard::Escape,
         {sf::Keyboard::Space, sf::Keyboard::Enter},
         "Confirm stays Space."},
    };
    for (const BindCase& bindCase : cases) {
        // Undoes the Z bound by the first case; the hint checked below names Confirm's current
        // first key and expects Space.
        store.change(Settings());
        choose(confirmRow);
        // Without a capture under way the key tapped below would act on the menu instead, Up
        // moving the cursor for example, so the test stops here.
        ASSERT_EQ(scene->getCapturedAction(), KeyBindings::Confirm) << bindCase.name;
        EXPECT_TRUE(context.get().keyCapture.isCapturing());
        EXPECT_EQ(scene->getHint(), "Press the key for Confirm (Escape keeps Space).");
        // A single press ends the capture whatever comes of it: bound, refused or given up. A
        // refused key does not leave the screen waiting for another one.
        tap(bindCase.pressed);
        EXPECT_EQ(scene->getCapturedAction(), std::nullopt) << bindCase.name;
        EXPECT_FALSE(context.get().keyCapture.isCapturing()) << bindCase.name;
        EXPECT_EQ(keysOf(KeyBindings::Confirm), bindCase.confirmKeys) << bindCase.name;
        EXPECT_EQ(scene->getHint(), bindCase.hint) << bindCase.name;
        // Escape is also one of Cancel's keys, so this shows that the press was used up by the
        // capture and did not close the screen as well.
        EXPECT_FALSE(closed()) << bindCase.name;
    }
    EXPECT_EQ(label(confirmRow), "Confirm: Space, Enter");
}

TEST_F(OptionsScreen, TheKeyThatChoseTheRowIsNotTheKeyBound) {
    // Moves by hand instead of calling choose, which would tap Space and let it go; here Space has
    // to stay down.
    while (static_cast<int>(scene->getMenu()->getSelected()) < confirmRow) {
        tap(sf::Keyboard::Down);
    }
    keys.press(sf::Keyboard::Space);
    // The first press starts the capture, and the frames after it still see Space down. If a held
    // key counted as an answer, the capture would be over by the end of this loop.
    for (int frame = 0; frame < 5; ++frame) {
        controller().tick();
    }
    EXPECT_EQ(scene->getCapturedAction(), KeyBindings::Confirm);
    // The release gets a frame of its own, so that X arrives as a separate, fresh press.
    keys.release(sf::Keyboard::Space);
    controller().tick();
    tap(sf::Keyboard::X);
    EXPECT_EQ(keysOf(KeyBindings::Confirm).front(), sf::Keyboard::X);
}

TEST_F(OptionsScreen, AKeyStillHeldAfterTheCaptureActsOnlyOncePressedAnew) {
    choose(SceneManagerOptions::FirstKeyRow + KeyBindings::WalkUp);
    // Delete is Cancel's: refused, and still held it must not close the screen.
    keys.press(sf::Keyboard::Delete);
    // The capture refuses Delete and ends while the key is still down, so the remaining frames run
    // as ordinary menu frames with Cancel's key held.
    for (int frame = 0; frame < 5; ++frame) {
        controller().tick();
    }
    EXPECT_EQ(scene->getHint(), "Delete is already bound to Cancel, game menu.");
    EXPECT_FALSE(closed());
    keys.release(sf::Keyboard::Delete);
    controller().tick();
    tap(sf::Keyboard::Delete);
    // The screen is deleted by now, so closed may only compare the pointer and nothing may be read
    // through scene after this.
    EXPECT_TRUE(closed());
}

TEST_F(OptionsScreen, RestoreDefaultsAndBack) {
    // Differs from the defaults in a number and in a key binding, so the comparison below fails if
    // either of them is not restored.
    Settings changed;
    changed.volume = 0;
    changed.keys.bind(KeyBindings::Sound, sf::Keyboard::N);
    store.change(changed);
    choose(SceneManagerOptions::RestoreDefaults);
    EXPECT_EQ(store.getSettings(), Settings());
    EXPECT_EQ(label(SceneManagerOptions::Volume), "Volume: 60");
    EXPECT_EQ(scene->getHint(), "Every setting is back to its default.");
    EXPECT_FALSE(closed());
    choose(SceneManagerOptions::Back);
    EXPECT_TRUE(closed());
}

} // namespace
