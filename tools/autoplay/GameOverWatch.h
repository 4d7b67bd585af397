#pragma once

#include <string>

// Follows each game over to the main menu. The picture must give way to the
// main menu, never straight to a new dungeon, and the press of Confirm that
// closed it must not start a new game as well: while that press is held, the
// main menu stays on top.
class GameOverWatch {
public:
    enum class Screen { GameOver, MainMenu, Other };

    // After each frame: the scene on top once the frame is over, and whether
    // Confirm was held during it. Empty while all is well, else what went
    // wrong (said once).
    std::string afterFrame(Screen onTop, bool confirmHeld);

private:
    bool pictureShown = false;
    // On the main menu after a game over, with Confirm held ever since the
    // press that closed the picture.
    bool closingPressHeld = false;
};
