#include "AutoPlayer.h"

#include "core/DungeonConfiguration.h"
#include "core/GameController.h"
#include "core/KeyAction.h"
#include "core/ScriptedKeySource.h"
#include "dungeon/Map.h"
#include "rules/BattleEnums.h"
#include "rules/Equipment.h"
#include "rules/Party.h"
#include "rules/PartyMember.h"
#include "dungeon/MapEventGuardian.h"
#include "scenes/SceneManagerBattle.h"
#include "scenes/SceneManagerDungeon.h"
#include "scenes/SceneManagerGameMenu.h"
#include "scenes/SceneManagerGameOver.h"
#include "scenes/SceneManagerMainMenu.h"
#include "scenes/SceneManagerMessage.h"
#include "scenes/SceneManagerRunSummary.h"

#include <cmath>

namespace {

const int cellSize = 32;
// Where the party's 16-pixel feet box stands when it is centred in a cell.
const float feetInset = 8.f;
// Closer than one frame's step counts as arrived; the feet box then still
// clears the walls of a one-cell corridor.
const float closeEnough = 4.5f;
// No scene of a sound game stays on top this long (ten minutes of play).
const long sceneFrameLimit = 60L * 600;
// Frames the party may stand still while trying to walk before it wanders.
const long stuckFrames = 30;
// A minute of play. Walking with purpose the party reaches a new cell every
// eight frames (256 pixels a second over 32-pixel cells) and crosses a level
// in a few hundred; walking back over cells it knows, or restless, soaks have
// seen it go about 200 frames at most. A minute with no new cell, battle or
// menu is a party stuck, not slow.
const long stallFrameLimit = 60L * 60;
// Frames a player takes to read what a won battle brought.
const long summaryReadingFrames = 45;

GameController& controller() {
    return GameController::getInstance();
}

CavePath::Cell cellOf(const sf::FloatRect& feet) {
    return {static_cast<int>(std::floor((feet.left + feetInset) / cellSize)),
            static_cast<int>(std::floor((feet.top + feetInset) / cellSize))};
}

sf::FloatRect feetOf(SceneManagerDungeon& level) {
    return level.getPartyNode()->getGlobalBounds();
}

std::vector<Equipment*> equipmentOf(const Party& party) {
    std::vector<Equipment*> pieces;
    for (const auto& entry : party.getInventory()) {
        if (auto* piece = dynamic_cast<Equipment*>(entry.second)) {
            pieces.push_back(piece);
        }
    }
    return pieces;
}

// Whether Down would move the cursor to a Quit entry: on the main menu, or
// on the game menu's own list, which reads the keys while no screen is open.
bool quitBelowCursor(Scene* active) {
    if (dynamic_cast<SceneManagerMainMenu*>(active) != nullptr) {
        return true;
    }
    auto* menu = dynamic_cast<SceneManagerGameMenu*>(active);
    return menu != nullptr &&
           (menu->getMemberMenu() == nullptr || !menu->getMemberMenu()->isVisible());
}

} // namespace

AutoPlayer::AutoPlayer(ScriptedKeySource& keys, unsigned choiceSeed)
    : keys(keys), seed(choiceSeed), choices(choiceSeed), restlessFrame(false), battleStep(0),
      stallWatch(stallFrameLimit), phase(Phase::Starting), frame(0), lastScene(nullptr),
      sceneSince(0), battle(nullptr), releaseFrame(false), stillFrames(0), wanderFrames(0),
      wanderKey(sf::Keyboard::Up), carriedPieces(0), menuFrames(0), tryOnLevel(0),
      summaryFrames(0) {}

void AutoPlayer::setMenuFrames(long frames) {
    menuFrames = frames;
}

void AutoPlayer::setTryOnLevel(int level) {
    tryOnLevel = level;
}

void AutoPlayer::setRestless(bool restlessPlay) {
    restless.reset();
    if (restlessPlay) {
        restless.emplace(seed);
    }
}

AutoPlayer::Run AutoPlayer::playRun(long frameLimit, Deadline deadline) {
    run = Run();
    phase = Phase::Starting;
    carriedPieces = 0;
    visitedLevels.clear();
    openedChests.clear();
    pendingTaps.clear();
    gameOverWatch = GameOverWatch();
    stallWatch = StallWatch(stallFrameLimit);
    for (frame = 0; frame < frameLimit && phase != Phase::Over && run.failure.empty(); ++frame) {
        if (std::chrono::steady_clock::now() > deadline) {
            run.cutShort = true;
            break;
        }
        chooseKeys();
        controller().tick();
        Scene* active = controller().getActiveScene();
        watchScenes(active);
        watchGameOver(active);
        watchProgress(active);
        checkInvariants();
    }
    run.frames = frame;
    run.longestStall = stallWatch.getLongestStall();
    if (restless) {
        run.restlessHolds = restless->getHolds();
        run.levelUpHolds = restless->getLevelUpHolds();
    }
    run.cutShort = run.cutShort || (phase != Phase::Over && run.failure.empty());
    if (Party* party = controller().getParty()) {
        run.chestItems = static_cast<int>(equipmentOf(*party).size()) - 3;
    }
    return run;
}

void AutoPlayer::chooseKeys() {
    keys.releaseAll();
    if (restless && holdRestlessKeys()) {
        return;
    }
    if (releaseFrame) {
        // Latched keys fire once per press: every tap needs a frame without it.
        releaseFrame = false;
        return;
    }
    Scene* active = controller().getActiveScene();
    if (!pendingTaps.empty()) {
        tap(pendingTaps.front());
        pendingTaps.pop_front();
    } else if (dynamic_cast<SceneManagerMainMenu*>(active) != nullptr) {
        if (phase == Phase::Starting && frame >= menuFrames && showOptions) {
            visitOptions();
        } else if (phase == Phase::Starting && frame >= menuFrames) {
            tap(sf::Keyboard::Space);
        }
    } else if (auto* level = dynamic_cast<SceneManagerDungeon*>(active)) {
        walkDungeon(*level);
    } else if (dynamic_cast<SceneManagerGameMenu*>(active) != nullptr) {
        // A menu visit whose keys ran out: close whatever is still open.
        tap(sf::Keyboard::Delete);
    } else if (isReadingSummary(active)) {
        // No key: the summary of the won battle stays until it is read.
    } else if (auto* fighting = dynamic_cast<SceneManagerBattle*>(active)) {
        fight(*fighting);
    } else {
        // Messages and the game-over screen go on with Space.
        tap(sf::Keyboard::Space);
    }
}

bool AutoPlayer::holdRestlessKeys() {
    const bool wasRestless = restlessFrame;
    restlessFrame = restless->nextFrame(pendingTaps.empty() && !releaseFrame);
    if (!restlessFrame) {
        // The purposeful play starts from a frame with every key let go, so
        // that its first tap is a new press.
        return wasRestless;
    }
    if (quitBelowCursor(controller().getActiveScene())) {
        // Quit on the main menu closes the game's window: there is none off
        // screen, so it would test nothing, and a replay of the run would end
        // there. Quit on the game menu would end most runs on the first
        // levels; the purposeful player takes it on the last one.
        restless->letGo(sf::Keyboard::Down);
    }
    for (sf::Keyboard::Key key : restless->getHeld()) {
        keys.press(key);
    }
    return true;
}

bool AutoPlayer::isReadingSummary(Scene* active) {
    auto* fight = dynamic_cast<SceneManagerBattle*>(active);
    if (fight == nullptr || fight->getVictorySummary() == nullptr) {
        summaryFrames = 0;
        return false;
    }
    return ++summaryFrames < summaryReadingFrames;
}

void AutoPlayer::setShowOptions(bool show) {
    showOptions = show;
}

void AutoPlayer::visitOptions() {
    showOptions = false;
    // Down to the options, a look at them (taps of no key), and back up.
    pendingTaps = {sf::Keyboard::Down, sf::Keyboard::Space};
    pendingTaps.insert(pendingTaps.end(), 10, sf::Keyboard::Unknown);
    pendingTaps.insert(pendingTaps.end(), {sf::Keyboard::Delete, sf::Keyboard::Up});
}

void AutoPlayer::tap(sf::Keyboard::Key key) {
    keys.press(key);
    releaseFrame = true;
}

void AutoPlayer::fight(SceneManagerBattle& fighting) {
    if (!restless || fighting.getVictorySummary() != nullptr) {
        // Attack, the first enemy standing, every turn.
        tap(sf::Keyboard::Space);
        return;
    }
    if (fighting.isSelectingTarget()) {
        tap(fighting.getSelectedTarget() != nullptr ? sf::Keyboard::Space : sf::Keyboard::Delete);
        return;
    }
    // Random keys may have left a skill menu open or the cursor on Skill,
    // whose first skill may cost more mana than is left: back out, then Attack.
    const sf::Keyboard::Key towardsAttack[] = {sf::Keyboard::Delete, sf::Keyboard::Up,
                                               sf::Keyboard::Space};
    tap(towardsAttack[battleStep]);
    battleStep = (battleStep + 1) % 3;
}

void AutoPlayer::walkDungeon(SceneManagerDungeon& level) {
    if (visitedLevels.insert(&level).second) {
        startLevelVisit(level);
        if (!pendingTaps.empty()) {
            return;
        }
    }
    const Map& map = level.getMap();
    const bool lastLevel =
        controller().getDungeonLevel() >= controller().getDungeonConfiguration()->getLevelCount();
    const auto chest = level.getChestCell();
    if (chest && openedChests.count(&level) == 0) {
        const auto goals = CavePath::openNeighbours(map, *chest);
        if (walkTowards(level, goals)) {
            faceAndOpenChest(level, *chest);
        }
        return;
    }
    if (lastLevel && level.isGuardianStanding()) {
        // Its battle starts as the party touches it.
        if (const auto guardian = MapEventGuardian::chooseCell(map)) {
            walkTowards(level, {*guardian});
            return;
        }
    }
    if (lastLevel && !level.isWayOutOpen()) {
        queueMenuVisit(true);
        return;
    }
    if (walkTowards(level, {{map.endX, map.endY}})) {
        tap(sf::Keyboard::Space);
    }
}

void AutoPlayer::startLevelVisit(SceneManagerDungeon& level) {
    const Map& map = level.getMap();
    if (controller().getDungeonLevel() == tryOnLevel && run.levelsReached < tryOnLevel) {
        queueTryOnVisit();
    }
    run.levelsReached = std::max(run.levelsReached, controller().getDungeonLevel());
    if (!CavePath::find(map, {map.startX, map.startY}, {{map.endX, map.endY}})) {
        fail("the down stairs of level " + std::to_string(controller().getDungeonLevel()) +
             " cannot be reached");
        return;
    }
    std::uniform_int_distribution<int> percent(0, 99);
    if (percent(choices) < 50) {
        queueMenuVisit(false);
    } else if (controller().getDungeonLevel() > 1 && percent(choices) < 30) {
        // Up the stairs the party stands on; it comes back down at once.
        visitedLevels.erase(&level);
        tap(sf::Keyboard::Space);
    }
}

bool AutoPlayer::walkTowards(SceneManagerDungeon& level, const std::vector<CavePath::Cell>& goals) {
    const sf::FloatRect feet = feetOf(level);
    const CavePath::Cell here = cellOf(feet);
    const auto path = CavePath::find(level.getMap(), here, goals);
    if (!path) {
        fail("no way to the goal from cell " + std::to_string(here.first) + " " +
             std::to_string(here.second));
        return false;
    }
    if (!path->empty()) {
        arrivedAt.reset();
        steer(level, path->front());
        return false;
    }
    if (arrivedAt != here && steer(level, here)) {
        arrivedAt = here;
    }
    return arrivedAt == here;
}

bool AutoPlayer::steer(SceneManagerDungeon& level, const CavePath::Cell& next) {
    const sf::FloatRect feet = feetOf(level);
    const sf::Vector2f position(feet.left, feet.top);
    stillFrames = position == lastPosition ? stillFrames + 1 : 0;
    lastPosition = position;
    if (wanderFrames > 0) {
        --wanderFrames;
        keys.press(wanderKey);
        return false;
    }
    if (stillFrames > stuckFrames) {
        // Something in the way (a wall corner a rounding error catches):
        // a few random steps free the party.
        const sf::Keyboard::Key directions[] = {sf::Keyboard::Up, sf::Keyboard::Right,
                                                sf::Keyboard::Down, sf::Keyboard::Left};
        wanderKey = directions[std::uniform_int_distribution<int>(0, 3)(choices)];
        wanderFrames = 8;
        stillFrames = 0;
        return false;
    }
    const float dx = static_cast<float>(next.first * cellSize) + feetInset - position.x;
    const float dy = static_cast<float>(next.second * cellSize) + feetInset - position.y;
    if (std::fabs(dx) <= closeEnough && std::fabs(dy) <= closeEnough) {
        stillFrames = 0;
        return true;
    }
    const bool offX = std::fabs(dx) > closeEnough;
    const bool offY = std::fabs(dy) > closeEnough;
    // Off on both axes, the smaller offset is the line across the way: the
    // party gets on it first, or its feet catch on a corridor's corner.
    const bool horizontal = offX && (!offY || std::fabs(dx) < std::fabs(dy));
    if (horizontal) {
        keys.press(dx > 0 ? sf::Keyboard::Right : sf::Keyboard::Left);
    } else {
        keys.press(dy > 0 ? sf::Keyboard::Down : sf::Keyboard::Up);
    }
    return false;
}

void AutoPlayer::faceAndOpenChest(SceneManagerDungeon& level, const CavePath::Cell& chest) {
    const CavePath::Cell here = cellOf(feetOf(level));
    const int dx = chest.first - here.first;
    const int dy = chest.second - here.second;
    const int facing = dx > 0 ? 1 : dx < 0 ? 3 : dy > 0 ? 2 : 0;
    if (level.getFacing() != facing) {
        const sf::Keyboard::Key turns[] = {sf::Keyboard::Up, sf::Keyboard::Right,
                                           sf::Keyboard::Down, sf::Keyboard::Left};
        keys.press(turns[facing]);
        return;
    }
    openedChests.insert(&level);
    tap(sf::Keyboard::Space);
}

void AutoPlayer::queueMenuVisit(bool quit) {
    pendingTaps.push_back(sf::Keyboard::Delete);
    if (quit) {
        pendingTaps.push_back(sf::Keyboard::Down);
        pendingTaps.push_back(sf::Keyboard::Space);
        return;
    }
    // The equipment screen, the first member's list (whose first free piece
    // is tried on at once), keep it, then back out of both screens.
    pendingTaps.push_back(sf::Keyboard::Space);
    pendingTaps.push_back(sf::Keyboard::Space);
    pendingTaps.push_back(sf::Keyboard::Space);
    pendingTaps.push_back(sf::Keyboard::Delete);
    pendingTaps.push_back(sf::Keyboard::Delete);
}

void AutoPlayer::queueTryOnVisit() {
    // The equipment screen and the first member's list, which tries the
    // first free piece on at once; then Cancel puts back what was worn and
    // closes the list, the screen and the menu.
    for (sf::Keyboard::Key key :
         {sf::Keyboard::Delete, sf::Keyboard::Space, sf::Keyboard::Space, sf::Keyboard::Delete,
          sf::Keyboard::Delete, sf::Keyboard::Delete}) {
        pendingTaps.push_back(key);
    }
}

void AutoPlayer::watchScenes(Scene* active) {
    if (active != lastScene) {
        lastScene = active;
        sceneSince = frame;
        if (restless && dynamic_cast<SceneManagerGameOver*>(active) != nullptr) {
            // The picture closes on the first purposeful tap: the restless
            // keys, held on into the main menu, would seldom meet it.
            restless->hurry();
        }
    } else if (frame - sceneSince > sceneFrameLimit) {
        fail("a scene stayed on top for " + std::to_string(sceneFrameLimit) + " frames");
    }
    if (auto* fight = dynamic_cast<SceneManagerBattle*>(active)) {
        battle = fight;
        return;
    }
    auto* picture = dynamic_cast<SceneManagerGameOver*>(active);
    if (picture != nullptr && picture->isVictory()) {
        run.victories = 1;
    }
    if (battle != nullptr) {
        battle = nullptr;
        if (dynamic_cast<SceneManagerGameOver*>(active) != nullptr) {
            ++run.battlesLost;
        } else {
            ++run.battlesWon;
        }
    }
    const bool atMenu = dynamic_cast<SceneManagerMainMenu*>(active) != nullptr;
    // Keys held since before the main menu came up must not start a new game:
    // the run watches the menu until they are let go.
    const bool keysStillHeld = restless && restless->isHolding();
    if (phase == Phase::Starting && controller().getDungeonLevel() > 0) {
        phase = Phase::Playing;
        // The new game's party replaced the last one, whose pieces were more.
        carriedPieces = 0;
    } else if (phase == Phase::Playing && atMenu && !keysStillHeld) {
        phase = Phase::Over;
    }
}

void AutoPlayer::watchGameOver(Scene* active) {
    GameOverWatch::Screen onTop = GameOverWatch::Screen::Other;
    // The run's summary follows its picture: both belong to the run's end.
    if (dynamic_cast<SceneManagerGameOver*>(active) != nullptr ||
        dynamic_cast<SceneManagerRunSummary*>(active) != nullptr) {
        onTop = GameOverWatch::Screen::GameOver;
    } else if (dynamic_cast<SceneManagerMainMenu*>(active) != nullptr) {
        onTop = GameOverWatch::Screen::MainMenu;
    }
    const bool confirmHeld = controller().getKeyLatch().isActionHeld(KeyAction::Confirm);
    const std::string broken = gameOverWatch.afterFrame(onTop, confirmHeld);
    if (!broken.empty()) {
        fail(broken);
    }
}

void AutoPlayer::watchProgress(Scene* active) {
    std::optional<StallWatch::Place> walking;
    if (auto* level = dynamic_cast<SceneManagerDungeon*>(active)) {
        walking = StallWatch::Place{controller().getDungeonLevel(), cellOf(feetOf(*level))};
    }
    if (stallWatch.afterFrame(walking)) {
        fail("the party got nowhere (no new cell, battle or menu) for " +
             std::to_string(stallFrameLimit) + " frames on level " +
             std::to_string(walking->level) + " at cell " + std::to_string(walking->cell.first) +
             " " + std::to_string(walking->cell.second));
    }
}

void AutoPlayer::checkInvariants() {
    Party* party = controller().getParty();
    if (party == nullptr) {
        return;
    }
    std::vector<PartyMember*> everyone = party->getMembers();
    const std::vector<PartyMember*> fallen = party->getFallen();
    everyone.insert(everyone.end(), fallen.begin(), fallen.end());
    for (PartyMember* member : everyone) {
        if (member->getHealth() > member->getAttribute(BattleEnums::MaxHealth)) {
            fail("a party member has more health than its maximum");
        }
    }
    const std::vector<Equipment*> pieces = equipmentOf(*party);
    if (pieces.size() < carriedPieces) {
        fail("a piece of equipment left the inventory");
    }
    carriedPieces = pieces.size();
    for (Equipment* piece : pieces) {
        int wearers = 0;
        for (PartyMember* member : everyone) {
            for (int slot = 0; slot < PartyMember::slotCount; ++slot) {
                wearers += member->getEquipment(slot) == piece ? 1 : 0;
            }
        }
        const bool ownerAgrees = piece->getOwner() == nullptr ? wearers == 0 : wearers == 1;
        if (wearers > 1 || !ownerAgrees) {
            fail("a piece of equipment is worn by " + std::to_string(wearers) +
                 " members at once, or its owner does not know");
        }
    }
}

void AutoPlayer::fail(const std::string& why) {
    if (run.failure.empty()) {
        run.failure = why + " (frame " + std::to_string(frame) + ")";
    }
}
