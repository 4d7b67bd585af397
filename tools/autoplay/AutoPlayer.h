#pragma once

#include "CavePath.h"
#include "GameOverWatch.h"
#include "RestlessKeys.h"
#include "StallWatch.h"

#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Keyboard.hpp>

#include <chrono>
#include <deque>
#include <optional>
#include <random>
#include <set>
#include <string>

class Scene;
class SceneManagerBattle;
class SceneManagerDungeon;
class ScriptedKeySource;

// Plays whole runs of the game through its real scenes, one frame at a
// time, pressing keys as a player would: it walks to the chest and to the
// down stairs by shortest paths, fights by attacking, reads the summary of a
// won battle for a moment before it goes on, opens the game menu
// now and then to put on equipment, takes the up stairs now and then, and
// quits to the main menu after the last level or after a game over.
//
// Restless, it also plays as an impatient person does: now and then it holds
// random keys for a while, in every scene, before it goes on with purpose.
class AutoPlayer {
public:
    struct Run {
        int levelsReached = 0;
        int battlesWon = 0;
        int battlesLost = 0;
        int chestItems = 0;
        // Runs in which the party left the caves: 0 or 1 for one run.
        int victories = 0;
        long frames = 0;
        // The most frames in a row the party got nowhere (see StallWatch).
        long longestStall = 0;
        // Restless runs only: the holds of random keys, and those of them
        // with the level-up key.
        int restlessHolds = 0;
        int levelUpHolds = 0;
        // The frame limit or the time budget ran out before the run could end.
        bool cutShort = false;
        // Empty when every invariant held.
        std::string failure;
    };

    // Its own choices (when to open the menu, when to go up) come from its
    // own generator, so that they never disturb the game's random sequence.
    AutoPlayer(ScriptedKeySource& keys, unsigned choiceSeed);

    using Deadline = std::chrono::steady_clock::time_point;

    // Frames to stay on the main menu before starting the run (0 unless
    // set), so that a recording shows the menu.
    void setMenuFrames(long frames);
    // On first arriving on the level (none unless set), opens the equipment
    // screen, tries the first free piece on the first member and puts it
    // back: a recording shows the screen, and the party leaves the menu as
    // strong as it came.
    void setTryOnLevel(int level);
    // Off unless set. Before the first run starts, opens the options screen
    // from the main menu, looks at it for a moment and goes back: a recording
    // shows the screen.
    void setShowOptions(bool show);
    // Off unless set. Restless, the player spends stretches holding random
    // keys between stretches of purposeful play; a run ends on the main menu
    // once the keys held when it came up are let go.
    void setRestless(bool restlessPlay);

    // From the main menu, one new game played to its end. At the frame limit
    // or the deadline it stops where it is, which is no failure.
    Run playRun(long frameLimit, Deadline deadline);

private:
    enum class Phase { Starting, Playing, Over };

    void chooseKeys();
    // True when the restless player has the frame: its keys are held (none
    // on the frame that ends its stretch).
    bool holdRestlessKeys();
    // Counts the frames a victory summary has shown; true until it has been read.
    bool isReadingSummary(Scene* active);
    void tap(sf::Keyboard::Key key);
    void visitOptions();
    void fight(SceneManagerBattle& fighting);
    void walkDungeon(SceneManagerDungeon& level);
    void startLevelVisit(SceneManagerDungeon& level);
    bool walkTowards(SceneManagerDungeon& level, const std::vector<CavePath::Cell>& goals);
    // Holds the arrow key towards the cell; true once the feet are centred on it.
    bool steer(SceneManagerDungeon& level, const CavePath::Cell& next);
    void faceAndOpenChest(SceneManagerDungeon& level, const CavePath::Cell& chest);
    void queueMenuVisit(bool quit);
    void queueTryOnVisit();
    void watchScenes(Scene* active);
    void watchGameOver(Scene* active);
    void watchProgress(Scene* active);
    void checkInvariants();
    void fail(const std::string& why);

    ScriptedKeySource& keys;
    unsigned seed;
    std::mt19937 choices;
    std::optional<RestlessKeys> restless;
    bool restlessFrame;
    // Where the cycle of keys that leads back to an attack stands.
    int battleStep;
    GameOverWatch gameOverWatch;
    StallWatch stallWatch;
    Run run;
    Phase phase;
    long frame;
    Scene* lastScene;
    long sceneSince;
    Scene* battle;
    std::set<Scene*> visitedLevels;
    std::set<Scene*> openedChests;
    std::deque<sf::Keyboard::Key> pendingTaps;
    bool releaseFrame;
    sf::Vector2f lastPosition;
    long stillFrames;
    long wanderFrames;
    sf::Keyboard::Key wanderKey;
    std::size_t carriedPieces;
    long menuFrames;
    bool showOptions = false;
    int tryOnLevel;
    long summaryFrames;
    // The goal cell the feet were last centred on; turning there to face the
    // chest takes a step, which must not send the party back to centre.
    std::optional<CavePath::Cell> arrivedAt;
};
