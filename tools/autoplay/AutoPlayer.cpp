#include "AutoPlayer.h"

#include "CarefulChooser.h"
#include "CarefulRun.h"
#include "core/DungeonConfiguration.h"
#include "core/GameController.h"
#include "core/KeyAction.h"
#include "core/ScriptedKeySource.h"
#include "dungeon/Map.h"
#include "rules/BattleEnums.h"
#include "dungeon/MapEventEnemy.h"
#include "dungeon/MapEventGuardian.h"
#include "rules/Entity.h"
#include "rules/Equipment.h"
#include "rules/Party.h"
#include "rules/PartyMember.h"
#include "rules/Skill.h"
#include "scenegraph/MenuNode.h"
#include "scenes/SceneManagerBattle.h"
#include "scenes/SceneManagerDungeon.h"
#include "scenes/SceneManagerGameMenu.h"
#include "scenes/SceneManagerGameOver.h"
#include "scenes/SceneManagerMainMenu.h"
#include "scenes/SceneManagerMessage.h"
#include "scenes/SceneManagerRunSummary.h"

#include <algorithm>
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
// The battles a careful player seeks on a level before going down: a party
// that only walks through arrives at the guardian far too weak. The first
// levels' enemies are cheap to beat, and each win brings back a quarter of
// the health, so the party grows there (seeking 4, 6, 10 or 16 battles on
// each of them won 8, 13, 31 or 59 % of 200 runs); deeper down a battle
// costs more than it brings back, so the party seeks one there only while
// everyone is in good health.
const int battlesOnFirstLevels = 16;
const int firstLevels = 2;
const int battlesDeeper = 2;
const float healthyDeeper = 0.6f;
// How long it hunts for them: 40 seconds since it arrived or last fought,
// well within the stall limit above, before it goes on without them.
const long huntFrames = 60L * 40;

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

// The cells the wandering enemies stand on; the guardian does not wander.
std::vector<CavePath::Cell> wandererCells(const SceneManagerDungeon& level) {
    std::vector<CavePath::Cell> cells;
    for (const auto& event : level.getEvents()) {
        auto* wanderer = dynamic_cast<MapEventEnemy*>(event.get());
        if (wanderer != nullptr && dynamic_cast<MapEventGuardian*>(wanderer) == nullptr) {
            const sf::FloatRect box = wanderer->getNode()->getGlobalBounds();
            cells.emplace_back(static_cast<int>(std::floor((box.left + box.width / 2) / cellSize)),
                               static_cast<int>(std::floor((box.top + box.height / 2) / cellSize)));
        }
    }
    return cells;
}

// The health ratio of the member worst off, the fallen left out.
float lowestHealth() {
    float lowest = 1.f;
    for (const PartyMember* member : controller().getParty()->getMembers()) {
        lowest = std::min(lowest, member->getHealthRatio());
    }
    return lowest;
}

// The cells a careful walker keeps off: two cells or less from a wanderer.
std::set<CavePath::Cell> nearWanderers(const std::vector<CavePath::Cell>& wanderers) {
    const int reach = 2;
    std::set<CavePath::Cell> near;
    for (const CavePath::Cell& wanderer : wanderers) {
        for (int dx = -reach; dx <= reach; ++dx) {
            for (int dy = -reach; dy <= reach; ++dy) {
                near.emplace(wanderer.first + dx, wanderer.second + dy);
            }
        }
    }
    return near;
}

// Where the piece stands in the equipment screen's list.
int listIndexOf(const Party& party, const Equipment* piece) {
    const std::vector<Equipment*> pieces = equipmentOf(party);
    return static_cast<int>(std::find(pieces.begin(), pieces.end(), piece) - pieces.begin());
}

// Whether the scene came up in the middle of a visit to a menu (a message,
// a battle, the run's end) and would take the keys meant for the menu.
bool interruptsVisits(Scene* active) {
    return dynamic_cast<SceneManagerMessage*>(active) != nullptr ||
           dynamic_cast<SceneManagerBattle*>(active) != nullptr ||
           dynamic_cast<SceneManagerGameOver*>(active) != nullptr ||
           dynamic_cast<SceneManagerRunSummary*>(active) != nullptr;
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
    : keys(keys), seed(choiceSeed), choices(choiceSeed), restlessFrame(false),
      stallWatch(stallFrameLimit), phase(Phase::Starting), frame(0), lastScene(nullptr),
      sceneSince(0), battle(nullptr), huntSince(0), releaseFrame(false), stillFrames(0),
      wanderFrames(0), wanderKey(sf::Keyboard::Up), carriedPieces(0), menuFrames(0), tryOnLevel(0),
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
    battlesOnLevel.clear();
    lastDressing = {};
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
    if (!pendingTaps.empty() && interruptsVisits(active)) {
        // The keys were meant for a menu: the visit is made again later.
        pendingTaps.clear();
        lastDressing = {};
    }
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

void AutoPlayer::setShowRecords(bool show) {
    showRecords = show;
}

void AutoPlayer::visitRecords() {
    showRecords = false;
    // Down past the options to the records, a look at them, and back up.
    pendingTaps = {sf::Keyboard::Down, sf::Keyboard::Down, sf::Keyboard::Space};
    pendingTaps.insert(pendingTaps.end(), 10, sf::Keyboard::Unknown);
    pendingTaps.insert(pendingTaps.end(),
                       {sf::Keyboard::Delete, sf::Keyboard::Up, sf::Keyboard::Up});
}

void AutoPlayer::tap(sf::Keyboard::Key key) {
    keys.press(key);
    releaseFrame = true;
}

void AutoPlayer::fight(SceneManagerBattle& fighting) {
    if (fighting.getVictorySummary() != nullptr) {
        tap(sf::Keyboard::Space);
        return;
    }
    Entity* fighter = fighting.getCurrentEntity();
    MenuNode* commands = fighting.getCommandMenu();
    if (fighter == nullptr || !fighter->isPlayerControlled() || !commands->isVisible()) {
        // An enemy's turn, or hits still flying: nothing to choose.
        return;
    }
    // Chosen afresh each frame: nothing changes while the party chooses, and
    // restless keys may have opened any list in the meantime.
    const CarefulChooser::Choice choice = CarefulChooser::choose(fighting.getModel());
    if (fighting.isSelectingTarget()) {
        aim(fighting, choice);
    } else if (MenuNode* skills = commands->findNewestSubMenu();
               skills != nullptr && skills->isVisible()) {
        if (choice.skill == nullptr) {
            tap(sf::Keyboard::Delete);
            return;
        }
        const auto& known = fighter->getSkills();
        const auto found = std::find_if(known.begin(), known.end(), [&](const auto& skill) {
            return skill.get() == choice.skill;
        });
        pick(*skills, static_cast<unsigned>(found - known.begin()));
    } else {
        // Attack is the first command, Skills the second.
        pick(*commands, choice.skill != nullptr ? 1 : 0);
    }
}

void AutoPlayer::aim(SceneManagerBattle& fighting, const CarefulChooser::Choice& choice) {
    const BattleEnums::Target wanted =
        choice.skill != nullptr ? choice.skill->getTarget() : BattleEnums::SingleEnemy;
    if (fighting.getModel().getTargetKind() != wanted) {
        // Another command than the careful one waits for its target.
        tap(sf::Keyboard::Delete);
    } else if (choice.target != nullptr && fighting.getSelectedTarget() != choice.target) {
        tap(sf::Keyboard::Down);
    } else {
        tap(sf::Keyboard::Space);
    }
}

void AutoPlayer::pick(const MenuNode& menu, unsigned option) {
    if (menu.getSelected() < option) {
        tap(sf::Keyboard::Down);
    } else if (menu.getSelected() > option) {
        tap(sf::Keyboard::Up);
    } else {
        tap(sf::Keyboard::Space);
    }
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
    if (Party* party = controller().getParty(); party != nullptr) {
        const auto changes = CarefulRun::betterWear(*party);
        if (!changes.empty()) {
            queueDressing(*party, changes.front().first, changes.front().second);
            return;
        }
    }
    const auto chest = level.getChestCell();
    if (chest && openedChests.count(&level) == 0) {
        const auto goals = CavePath::openNeighbours(map, *chest);
        if (walkTowards(level, goals)) {
            faceAndOpenChest(level, *chest);
        }
        return;
    }
    if (isHunting(level)) {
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
        queueQuit();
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
    huntSince = frame;
    std::uniform_int_distribution<int> percent(0, 99);
    if (controller().getDungeonLevel() > 1 && percent(choices) < 30) {
        // Up the stairs the party stands on; it comes back down at once.
        visitedLevels.erase(&level);
        tap(sf::Keyboard::Space);
    }
}

bool AutoPlayer::walkTowards(SceneManagerDungeon& level, const std::vector<CavePath::Cell>& goals,
                             bool aroundWanderers) {
    const sf::FloatRect feet = feetOf(level);
    const CavePath::Cell here = cellOf(feet);
    std::optional<std::vector<CavePath::Cell>> path;
    if (aroundWanderers) {
        // Where no way leads around them, the party walks on regardless.
        path = CavePath::find(level.getMap(), here, goals, nearWanderers(wandererCells(level)));
    }
    if (!path) {
        path = CavePath::find(level.getMap(), here, goals);
    }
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

void AutoPlayer::queueQuit() {
    for (sf::Keyboard::Key key : {sf::Keyboard::Delete, sf::Keyboard::Down, sf::Keyboard::Space}) {
        pendingTaps.push_back(key);
    }
}

void AutoPlayer::queueDressing(const Party& party, const PartyMember* member,
                               const Equipment* piece) {
    const std::pair<const PartyMember*, const Equipment*> change(member, piece);
    if (change == lastDressing && !restless) {
        fail("putting a piece of equipment on through the game menu did not take");
        return;
    }
    lastDressing = change;
    const std::vector<PartyMember*> members = party.getMembers();
    const auto memberRow = std::find(members.begin(), members.end(), member) - members.begin();
    // The game menu, its equipment screen, the member's list, the piece
    // (passing over others tries them on, but only the chosen one stays),
    // then back out of the screen and the menu.
    pendingTaps.insert(pendingTaps.end(), {sf::Keyboard::Delete, sf::Keyboard::Space});
    pendingTaps.insert(pendingTaps.end(), memberRow, sf::Keyboard::Down);
    pendingTaps.push_back(sf::Keyboard::Space);
    pendingTaps.insert(pendingTaps.end(), listIndexOf(party, piece), sf::Keyboard::Down);
    pendingTaps.insert(pendingTaps.end(),
                       {sf::Keyboard::Space, sf::Keyboard::Delete, sf::Keyboard::Delete});
}

bool AutoPlayer::isHunting(SceneManagerDungeon& level) {
    const int dungeonLevel = controller().getDungeonLevel();
    const bool firstLevel = dungeonLevel <= firstLevels;
    const int wanted = firstLevel ? battlesOnFirstLevels : battlesDeeper;
    if (battlesOnLevel[dungeonLevel] >= wanted || frame - huntSince > huntFrames ||
        (!firstLevel && lowestHealth() < healthyDeeper)) {
        return false;
    }
    const std::vector<CavePath::Cell> wanderers = wandererCells(level);
    // Another wanderer comes every 10 to 19 seconds, out of the party's
    // view: it waits for one. A figure that overlaps a wall may stand out of
    // reach; it waits for that one to walk on.
    if (wanderers.empty() || !CavePath::find(level.getMap(), cellOf(feetOf(level)), wanderers)) {
        return true;
    }
    walkTowards(level, wanderers, false);
    return true;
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
        huntSince = frame;
        if (dynamic_cast<SceneManagerGameOver*>(active) != nullptr) {
            ++run.battlesLost;
        } else {
            ++run.battlesWon;
            ++battlesOnLevel[controller().getDungeonLevel()];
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
    } else if (phase == Phase::Playing && atMenu && !keysStillHeld && showRecords) {
        visitRecords();
    } else if (phase == Phase::Playing && atMenu && !keysStillHeld && pendingTaps.empty()) {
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
