#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

class Scene;

namespace sf {
class RenderTexture;
} // namespace sf

// Saves one picture of each screen worth showing, the first time a played run
// shows it: "main-menu.png", "options.png", "dungeon.png" (the party a few
// steps into a level), "chest.png" (the chest's message),
// "battle-fireball.png" (a fireball swelling over its target),
// "battle-numbers.png" (hit numbers rising over the fighters),
// "battle-victory.png" (the summary of a won battle), "equipment.png" (a
// piece being tried on in the game menu); of a lost run "game-over.png" and
// "run-summary.png" (its summary); of a won run "victory.png" (its
// picture), "victory-summary.png" (its summary) and "records.png" (the
// records screen).
class ScreenshotTaker {
public:
    // Creates the folder when it is missing; a relative folder is taken from
    // the working directory of now. Throws InvalidArgumentException naming
    // the folder when it cannot be created.
    explicit ScreenshotTaker(const std::filesystem::path& path);
    virtual ~ScreenshotTaker();

    // Every screen's name, in the order of a run; its file is the name with ".png".
    static std::vector<std::string> getScreenNames();

    // After each drawn frame: the scene on top of it and the picture it was
    // drawn into.
    void look(Scene* top, sf::RenderTexture& picture);

    // The screens the run has not shown (so far), in the order of
    // getScreenNames(): those of a won run are not missed while it showed
    // none of them, and those of a lost run not once it showed one.
    std::vector<std::string> getScreensNotShown() const;
    // One line per picture that could not be written: "FILE: cannot write the picture".
    const std::vector<std::string>& getWriteFailures() const;

private:
    struct Progress {
        // Frames in a row the screen has been on top.
        int framesOnTop = 0;
        // Taken once, whether or not the file could be written.
        bool taken = false;
    };

    void take(std::size_t screen, sf::RenderTexture& picture);

    std::filesystem::path folder;
    std::vector<Progress> progress;
    std::vector<std::string> writeFailures;
};
