/*
 * Judges each frame against two flags left by earlier ones, so it must be given the frames in
 * order; a report also clears the flag behind it, which keeps it from being repeated.
 */
#include "GameOverWatch.h"

std::string GameOverWatch::afterFrame(Screen onTop, bool confirmHeld) {
    std::string broken;
    if (pictureShown && onTop == Screen::Other) {
        broken = "the game-over picture gave way to another scene than the main menu";
    } else if (pictureShown && onTop == Screen::MainMenu) {
        closingPressHeld = confirmHeld;
    } else if (closingPressHeld && !confirmHeld) {
        closingPressHeld = false;
    } else if (closingPressHeld && onTop != Screen::MainMenu) {
        closingPressHeld = false;
        broken = "the press that closed the game-over picture also left the main menu";
    }
    pictureShown = onTop == Screen::GameOver;
    return broken;
}
