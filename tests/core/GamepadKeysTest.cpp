// Gamepads walk, move through menus, confirm, cancel and open the game menu,
// through the game's own keys; pads come and go while the game runs.
#include "core/GamepadKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

namespace {

using Key = sf::Keyboard::Key;

// A scripted set of pads.
class ScriptedPads : public JoystickState {
public:
    // Buttons and axes that are not in the maps read as released and centred, so a test names only
    // what differs from a pad at rest.
    struct Pad {
        bool connected = false;
        unsigned vendor = 0x045e;
        std::map<unsigned, bool> buttons;
        std::map<unsigned, float> axes;
    };

    bool isConnected(unsigned pad) const override { return pads[pad].connected; }
    unsigned getVendorId(unsigned pad) const override { return pads[pad].vendor; }
    bool isButtonPressed(unsigned pad, unsigned button) const override {
        // Uses find because operator[] would insert an entry, which a const method cannot do.
        const auto found = pads[pad].buttons.find(button);
        return found != pads[pad].buttons.end() && found->second;
    }
    float getAxisPosition(unsigned pad, unsigned axis) const override {
        const auto found = pads[pad].axes.find(axis);
        return found != pads[pad].axes.end() ? found->second : 0.f;
    }

    std::array<Pad, padCount> pads;
};

// Asks about the keys in the order of their codes, so the result is ascending and expected lists
// have to be in that order too.
std::vector<Key> held(const GamepadKeys& keys) {
    std::vector<Key> found;
    for (int key = 0; key < sf::Keyboard::KeyCount; ++key) {
        if (keys.isKeyPressed(static_cast<Key>(key))) {
            found.push_back(static_cast<Key>(key));
        }
    }
    return found;
}

struct PadCase {
    std::string name;
    unsigned vendor;
    std::map<unsigned, bool> buttons;
    std::map<unsigned, float> axes;
    std::vector<Key> keys;
};

TEST(GamepadKeys, SticksDpadAndButtonsGiveTheGameKeys) {
    // Axes 0 and 1 are the stick, 6 and 7 the D-pad, and negative values mean left or up. A push
    // of 40 or 45 is too weak to count, while 80 is enough, also on both axes at once. Which
    // button is Start depends on the vendor: 7 for the first id, 9 for the other.
    const std::vector<PadCase> cases = {
        {"nothing", 0x045e, {}, {}, {}},
        {"stick left", 0x045e, {}, {{0, -100.f}}, {sf::Keyboard::Left}},
        {"stick barely pushed", 0x045e, {}, {{0, -40.f}, {1, 45.f}}, {}},
        {"stick down and right",
         0x045e,
         {},
         {{0, 80.f}, {1, 80.f}},
         {sf::Keyboard::Right, sf::Keyboard::Down}},
        {"D-pad up", 0x045e, {}, {{7, -100.f}}, {sf::Keyboard::Up}},
        {"D-pad right", 0x045e, {}, {{6, 100.f}}, {sf::Keyboard::Right}},
        {"south button", 0x045e, {{0, true}}, {}, {sf::Keyboard::Space}},
        {"east button", 0x045e, {{1, true}}, {}, {sf::Keyboard::Delete}},
        {"Start", 0x045e, {{7, true}}, {}, {sf::Keyboard::Delete}},
        {"a Sony pad's Start", 0x054c, {{9, true}}, {}, {sf::Keyboard::Delete}},
        {"a Sony pad's seventh button is no Start", 0x054c, {{7, true}}, {}, {}},
        {"other buttons", 0x045e, {{2, true}, {3, true}}, {}, {}},
    };
    for (const PadCase& padCase : cases) {
        ScriptedPads pads;
        GamepadKeys keys(pads);
        // Uses a pad other than the first, so a source that looked only at pad 0 would fail.
        pads.pads[2].connected = true;
        pads.pads[2].vendor = padCase.vendor;
        // Shows the pad at rest once before anything is pressed. What is already held when a pad
        // appears does not count, so without this update the cases would give no keys.
        keys.update();
        pads.pads[2].buttons = padCase.buttons;
        pads.pads[2].axes = padCase.axes;
        keys.update();
        std::vector<Key> expected = padCase.keys;
        // The cases list keys in reading order, such as Right before Down, while held returns them
        // by code.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(held(keys), expected) << padCase.name;
    }
}

TEST(GamepadKeys, APadPluggedInOrOutWhileTheGameRunsIsHeard) {
    ScriptedPads pads;
    GamepadKeys keys(pads);
    keys.update();
    EXPECT_TRUE(held(keys).empty());

    // Plugged in with the south button down: it counts once pressed anew.
    pads.pads[0].connected = true;
    pads.pads[0].buttons[0] = true;
    keys.update();
    EXPECT_TRUE(held(keys).empty());
    // The button has to be seen up in one update and down in a later one before it counts.
    pads.pads[0].buttons[0] = false;
    keys.update();
    pads.pads[0].buttons[0] = true;
    keys.update();
    EXPECT_EQ(held(keys), std::vector<Key>{sf::Keyboard::Space});

    // Pulled out while held: let go.
    pads.pads[0].connected = false;
    keys.update();
    EXPECT_TRUE(held(keys).empty());

    // A second pad works beside the first.
    pads.pads[0].connected = true;
    pads.pads[0].buttons.clear();
    pads.pads[5].connected = true;
    // Both pads are seen at rest here, pad 0 with its buttons cleared, so the presses that follow
    // count at once.
    keys.update();
    pads.pads[5].axes[1] = -100.f;
    // One key comes from each pad in the same update, and the result joins them.
    pads.pads[0].buttons[1] = true;
    keys.update();
    EXPECT_EQ(held(keys), (std::vector<Key>{sf::Keyboard::Delete, sf::Keyboard::Up}));
}

TEST(GamepadKeys, AfterTheFocusCameBackWhatIsHeldCountsOncePressedAnew) {
    ScriptedPads pads;
    GamepadKeys keys(pads);
    pads.pads[0].connected = true;
    keys.update();
    pads.pads[0].axes[0] = 100.f;
    keys.update();
    EXPECT_EQ(held(keys), std::vector<Key>{sf::Keyboard::Right});
    // Lets go of the keys at once, without waiting for an update.
    keys.releaseAll();
    EXPECT_TRUE(held(keys).empty());
    // The stick is still pushed over during this update, and that must not bring the key back.
    keys.update();
    EXPECT_TRUE(held(keys).empty());
    // Only a return to the centre that an update has seen arms the stick again, hence the separate
    // updates for 0 and 100.
    pads.pads[0].axes[0] = 0.f;
    keys.update();
    pads.pads[0].axes[0] = 100.f;
    keys.update();
    EXPECT_EQ(held(keys), std::vector<Key>{sf::Keyboard::Right});
}

} // namespace
