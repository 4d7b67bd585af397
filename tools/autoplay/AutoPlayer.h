#pragma once

#include "CarefulChooser.h"
#include "CavePath.h"
#include "GameOverWatch.h"
#include "RestlessKeys.h"
#include "StallWatch.h"

#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Keyboard.hpp>

#include <chrono>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>

class Equipment;
class MenuNode;
class Party;
class PartyMember;
class Scene;
class SceneManagerBattle;
class SceneManagerDungeon;
class ScriptedKeySource;

// Plays whole runs of the game through its real scenes, one frame at a
// time, pressing keys as a careful player would: through the game menu it
// puts on each member the best pieces the party has (as the battle
// simulator's careful party wears them), walks to the chest by shortest
// paths, hunts the level's wanderers for some battles (many on the first
// levels, few deeper down) and walks around them otherwise, then takes the
// down stairs (now and then the up stairs for a moment); in battle it chooses
// attacks, skills and targets as the simulator's careful party does, and
// reads the summary of a won battle for a moment before it goes on. On the
// last level it fights the guardian and leaves the caves; it quits to the
// main menu after the run's end.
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
    // Off unless set. After the run's end, back on the main menu, opens the
    // records screen, looks at it for a moment and goes back: a recording
    // shows it.
    void setShowRecords(bool show);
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
    void visitRecords();
    void fight(SceneManagerBattle& fighting);
    // With the battle's target cursor: towards the careful choice's target.
    void aim(SceneManagerBattle& fighting, const CarefulChooser::Choice& choice);
    // Moves the menu's cursor towards the option; confirms it once there.
    void pick(const MenuNode& menu, unsigned option);
    void walkDungeon(SceneManagerDungeon& level);
    void startLevelVisit(SceneManagerDungeon& level);
    // Walks a step of the shortest way to the nearest goal, around the
    // wanderers unless told otherwise; true once the feet are centred on a goal.
    bool walkTowards(SceneManagerDungeon& level, const std::vector<CavePath::Cell>& goals,
                     bool aroundWanderers = true);
    // Holds the arrow key towards the cell; true once the feet are centred on it.
    bool steer(SceneManagerDungeon& level, const CavePath::Cell& next);
    void faceAndOpenChest(SceneManagerDungeon& level, const CavePath::Cell& chest);
    void queueQuit();
    // The keys that put the piece on the member through the equipment screen.
    void queueDressing(const Party& party, const PartyMember* member, const Equipment* piece);
    // Walks towards the nearest wanderer while the level owes battles and
    // the hunt has not gone on too long; false when it does not hunt.
    bool isHunting(SceneManagerDungeon& level);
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
    // Battles won on each dungeon level of the run.
    std::map<int, int> battlesOnLevel;
    // Since when the party hunts: its arrival on the level or its last battle.
    long huntSince;
    // The last piece put on through the menu, and on whom: asked for again at
    // once, the menu did not do it.
    std::pair<const PartyMember*, const Equipment*> lastDressing;
    std::deque<sf::Keyboard::Key> pendingTaps;
    bool releaseFrame;
    sf::Vector2f lastPosition;
    long stillFrames;
    long wanderFrames;
    sf::Keyboard::Key wanderKey;
    std::size_t carriedPieces;
    long menuFrames;
    bool showOptions = false;
    bool showRecords = false;
    int tryOnLevel;
    long summaryFrames;
    // The goal cell the feet were last centred on; turning there to face the
    // chest takes a step, which must not send the party back to centre.
    std::optional<CavePath::Cell> arrivedAt;
};
