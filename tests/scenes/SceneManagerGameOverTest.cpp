/*
 * Checks how the game-over picture answers the confirm key. The fixture puts a main menu that
 * counts its started games on the controller's stack and lays the picture over it. Each test then
 * sets the state of Space, or taps another key, and looks at which scene is active and what the
 * menu counted. The count shows whether the press that closes the picture also reaches the menu
 * below.
 */
#include "scenes/SceneManagerGameOver.h"
#include "scenes/SceneManagerMainMenu.h"
#include "support/ScriptedGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class NotingMainMenu : public SceneManagerMainMenu {
public:
    explicit NotingMainMenu(sf::RenderTarget* target) : SceneManagerMainMenu(target, 640, 480) {}

    // Counting instead of starting keeps this menu the active scene, so a press that leaks through
    // to it shows up as a number.
    void startGame() override { ++gamesStarted; }

    int gamesStarted = 0;
};

class GameOver : public ScriptedGame {
protected:
    void SetUp() override {
        ScriptedGame::SetUp();
        menu = pushScene<NotingMainMenu>(&target);
    }

    void showGameOver() { gameOver = pushScene<SceneManagerGameOver>(&target, 640, 480); }

    bool isShown() const { return controller().getActiveScene() == gameOver; }

    // Frames with Space held (true) or up (false).
    void play(const std::vector<bool>& frames) {
        for (const bool held : frames) {
            // The key has to change before the tick, since that is the frame meant to see it.
            held ? keys.press(sf::Keyboard::Space) : keys.release(sf::Keyboard::Space);
            controller().tick();
        }
    }

    NotingMainMenu* menu = nullptr;
    SceneManagerGameOver* gameOver = nullptr;
};

TEST_F(GameOver, ASpaceHeldSinceBeforeTheDefeatDoesNotCloseThePicture) {
    struct Case {
        const char* name;
        // Whether the last battle command took the latch before the picture came.
        bool latchedBefore;
    };
    for (const Case& c :
         {Case{"latched by the last command", true}, Case{"held but never asked for", false}}) {
        controller().returnToMainMenu();
        keys.press(sf::Keyboard::Space);
        if (c.latchedBefore) {
            ASSERT_TRUE(controller().isActionTriggered(KeyAction::Confirm));
        }
        showGameOver();
        play({true, true, true});
        EXPECT_TRUE(isShown()) << c.name;
        play({false, false});
        EXPECT_TRUE(isShown()) << c.name << ": letting go is no confirmation";
        play({true});
        EXPECT_FALSE(isShown()) << c.name << ": a fresh press closes it";
        EXPECT_EQ(menu->gamesStarted, 0) << c.name;
        // Lets go of Space for a frame, so the next case does not begin with this press still
        // latched.
        play({false});
    }
}

TEST_F(GameOver, ThePressThatClosesThePictureIsUsedUp) {
    keys.release(sf::Keyboard::Space);
    showGameOver();
    play({false, false});
    ASSERT_TRUE(isShown());

    play({true, true, true, true});
    EXPECT_EQ(controller().getActiveScene(), menu) << "the main menu is shown";
    EXPECT_EQ(menu->gamesStarted, 0) << "and stays, however long the press lasts";

    // The frame with Space up ends the long press; without it the held key would go on counting as
    // used.
    play({false, true});
    EXPECT_EQ(menu->gamesStarted, 1) << "the next press chooses its entry";
}

TEST_F(GameOver, OtherKeysLeaveThePictureUp) {
    showGameOver();
    for (const sf::Keyboard::Key key : {sf::Keyboard::Delete, sf::Keyboard::Up, sf::Keyboard::Down,
                                        sf::Keyboard::Left, sf::Keyboard::Right}) {
        tap(key);
        EXPECT_TRUE(isShown());
    }
}

} // namespace
