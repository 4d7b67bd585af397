/*
 * Builds one dungeon level when constructed, then runs it frame by frame. The builder seeds the
 * random sequence and generates the map; stairs, chest, guardian and enemies go into the scene's
 * event list, while their pictures hang in layers of the world tree. Each update counts down a
 * timer that brings the next wanderer, lets the base class move things, then compares how many
 * enemies are in view with the frame before. The plain node pointers kept here refer to nodes of
 * the GUI or world tree. The level signs stay empty until enterLevel is called.
 */
#include "scenes/SceneManagerDungeon.h"

#include "core/Context.h"
#include "core/DungeonConfiguration.h"
#include "core/GenericException.h"
#include "core/GameController.h"
#include "core/GameSignals.h"
#include "core/KeyNames.h"
#include "core/SceneFactory.h"
#include "core/SettingsStore.h"
#include "core/Localization.h"
#include "core/Random.h"
#include "core/TextureList.h"
#include "core/TextureId.h"
#include "dungeon/MapEventChest.h"
#include "dungeon/MapEventEnemy.h"
#include "dungeon/MapEventGuardian.h"
#include "dungeon/MapEventStairs.h"
#include "rules/Item.h"
#include "rules/Party.h"
#include "rules/PartyMember.h"
#include "rules/Truncate.h"
#include "scenegraph/AnimatedNode.h"
#include "scenegraph/DrawableNode.h"
#include "scenegraph/TextNode.h"
#include "scenes/LevelBanner.h"
#include "scenes/PartyLight.h"
#include "scenes/PartyMarker.h"
#include "scenes/RunEnding.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Sprite.hpp>

#include <algorithm>
#include <cmath>
#include <exception>
#include <iostream>

namespace {

// Its width and height also stand in for any enemy's size when isCellInView tests a cell, whatever
// shape that enemy will have.
const sf::IntRect figureFrame(15, 13, 32, 36);
// The feet inside the figure: the box that collides.
const sf::FloatRect feetBox(8.f, 22.f, 16.f, 16.f);
// Lifts a figure so that its feet stand centred in its cell.
const float figureLift = 14.f;
// Enough draws to find another room whenever one has open floor.
const int enemyCellDraws = 256;
const int noRoom = -1;

// What the last level says of itself: its stairs lead out of the caves, past
// the guardian that stands by them.
const char* const lastLevelNote = "dungeon.level.last";

// The level's name beside the party's bars, at the right end of their row.
const unsigned labelSize = 14;
const float labelMargin = 10.f;
const float labelRise = 42.f;
const float labelPadding = 4.f;
// The last number is the opacity: at 170 of 255 the ground still shows through the box.
const sf::Color labelBox(12, 9, 16, 170);
// From the window's bottom edge to a banner that stands low: clear of the bars.
const float bannerLowGap = 60.f;

// A negative size makes an empty map, which the level then refuses.
unsigned cellCount(int cells) {
    // The base class gets its size before buildLevel can check it. Cast directly, -1 would become
    // 4294967295 cells; here it becomes 0, and buildLevel then throws.
    return cells > 0 ? static_cast<unsigned>(cells) : 0u;
}

// Gives the left or top edge of a cell in world pixels: cell 0 starts at 0, cell 3 at three tile
// sizes.
float cellPixels(int cells) {
    return static_cast<float>(cells) * static_cast<float>(TileMap::getTileSize());
}

// The frame loop ends the game on a GenericException only; anything else the
// level's code throws becomes one, with its message.
template <typename Action> void reportingFailures(Action action) {
    // The GenericException clause stands first so that such an error passes on unchanged instead
    // of being wrapped a second time. Something thrown that is not a std::exception passes through
    // both clauses.
    try {
        action();
    } catch (const GenericException&) {
        throw;
    } catch (const std::exception& error) {
        throw GenericException(error.what());
    }
}

} // namespace

// The level number is clamped before buildLevel runs, since the last-level test and the enemy draw
// both read it: 0 becomes 1. The node pointers start null and are filled by buildLevel, which also
// replaces the timer's 0 through its first spawnEnemy.
SceneManagerDungeon::SceneManagerDungeon(sf::RenderTarget* target, int width, int height,
                                         int mapWidth, int mapHeight, int seed, int dungeonLevel)
    : SceneManagerMoveable(target, width, height, cellCount(mapWidth), cellCount(mapHeight)),
      seed(seed), dungeonLevel(std::clamp(dungeonLevel, 1, EnemyKind::maxDungeonLevel)),
      guardianPlaced(false), bagTold(false), spawnTimer(0.f), wandererLimit(maxWanderers),
      tileMaps(), tileNodes(), groundLayer(nullptr), figuresLayer(nullptr), topLayer(nullptr),
      partyFigure(nullptr), banner(nullptr), levelLabelShape(nullptr), levelLabelBox(nullptr),
      levelLabel(nullptr) {
    reportingFailures([&] { buildLevel(mapWidth, mapHeight); });
}

SceneManagerDungeon::~SceneManagerDungeon() = default;

// The order matters throughout. Figures need the world tree, the party's cell is known only after
// the map is built, and the first enemy needs both the party's place and the camera to keep out of
// view.
void SceneManagerDungeon::buildLevel(int mapWidth, int mapHeight) {
    if (mapWidth < 1 || mapHeight < 1) {
        throw GenericException("A dungeon level needs at least one cell a side");
    }
    // Seeds the random sequence: the level and every draw after it follow the seed.
    builder = std::make_unique<LevelBuilder>(getMap(), seed);
    addPartyBars();
    buildLevelSigns();
    buildWorldTree();
    // The figure joins the tree before the map exists; placeOnCell moves it to the start cell once
    // build has chosen one.
    showParty(addFigure(TextureId::MapParty));

    builder->build();
    const Map& map = getMap();
    placeOnCell(getPartyNode(), map.startX, map.startY);
    // Must come before spawnEnemy: isCellInView measures from the camera's centre, which would
    // otherwise not yet be on the party.
    cameraFollow();
    addEvent(std::make_unique<MapEventStairs>(false, map.startX, map.startY));
    auto down = std::make_unique<MapEventStairs>(true, map.endX, map.endY);
    // The way out is set while this function still owns the stairs; after the move into addEvent,
    // down is null.
    if (isLastLevel()) {
        openWayOut(*down);
    }
    addEvent(std::move(down));
    spawnChest();
    if (isLastLevel()) {
        placeGuardian();
    }
    // Loaded after spawnChest because the chest's picture is part of the object layer; loaded
    // earlier, the layer would be drawn without it.
    for (unsigned layer = 0; layer < tileMaps.size(); ++layer) {
        LevelBuilder::loadTileMap(map, *tileMaps[layer], layer);
    }
    // Besides bringing the first wanderer, this gives the spawn timer its first real value.
    spawnEnemy();
}

// Must run before any addFigure or showParty, which hang their nodes on the layers made here. Each
// tile layer is remembered twice: the TileMap to refill its tiles, and the node to report that its
// content changed.
void SceneManagerDungeon::buildWorldTree() {
    Node* root = setWorldRoot(std::make_unique<Node>());
    groundLayer = root->addChild(std::make_unique<Node>());
    figuresLayer = root->addChild(std::make_unique<Node>());
    root->addChild(takeAnimationLayer());
    topLayer = root->addChild(std::make_unique<Node>());
    const Texture* sheet = TextureList::getTexture(TextureId::TileMap);
    for (unsigned layer = 0; layer < tileMaps.size(); ++layer) {
        auto* tileMap = new TileMap();
        tileMap->setTexture(sheet);
        tileMaps[layer] = tileMap;
        // Layers below ObjectTopLayer go under the figures, that layer and those above it over
        // them, so a figure can walk behind the upper part of an object.
        Node* parent = layer < MapFillDungeon::ObjectTopLayer ? groundLayer : topLayer;
        tileNodes[layer] = parent->addChild(std::make_unique<DrawableNode>(tileMap));
    }
}

void SceneManagerDungeon::buildLevelSigns() {
    Node* gui = getGuiRoot();
    levelLabelShape = new sf::RectangleShape();
    levelLabelShape->setFillColor(labelBox);
    levelLabelBox = gui->addChild(std::make_unique<DrawableNode>(levelLabelShape));
    levelLabel = levelLabelBox->addChild(std::make_unique<TextNode>());
    levelLabel->setCharacterSize(labelSize);
    // The text is a child of the box, so hiding the box hides both. They stay hidden until
    // showLevelLabel has a text to fit the box to.
    levelLabelBox->setVisibility(false);
    banner = gui->addChild(std::make_unique<LevelBanner>(getWidth()));
}

// The number is stored first because both descriptions read it. The banner gets its texts before
// keepBannerOffParty measures its area.
void SceneManagerDungeon::enterLevel(int arrived) {
    level = arrived;
    banner->show(describeLevel(), describeLastLevel());
    keepBannerOffParty();
    showLevelLabel();
}

// Near the map's top edge the party stands high on the screen: the banner
// then goes low, over the ground above the bars.
void SceneManagerDungeon::keepBannerOffParty() {
    const sf::Vector2f centre = getCameraCenter();
    // World position of the screen's top left corner, in whole pixels. With a 640 by 480 scene and
    // the camera at (1000.6, 500.2) it is (680, 260), so a party at (990, 300) stands at (310, 40)
    // on the screen, where the banner's area can be compared with it.
    const sf::Vector2f origin(std::floor(centre.x) - static_cast<float>(getWidth() / 2),
                              std::floor(centre.y) - static_cast<float>(getHeight() / 2));
    sf::FloatRect party = partyFigure->getSpriteBounds();
    party.left -= origin.x;
    party.top -= origin.y;
    if (banner->getArea().intersects(party)) {
        // In a scene 480 high the banner's bottom edge goes to 420, so a banner 80 high gets its
        // top at 340.
        const float bottom = static_cast<float>(getHeight()) - bannerLowGap;
        banner->setTop(bottom - banner->getArea().height);
    }
}

// Empty until enterLevel has set the number. Without a dungeon configuration the level counts as
// its own total, so level 3 reads as 3 of 3.
std::string SceneManagerDungeon::describeLevel() const {
    if (!level) {
        return {};
    }
    const DungeonConfiguration* dungeon = GameController::getInstance().getDungeonConfiguration();
    const int count = dungeon != nullptr ? dungeon->getLevelCount() : *level;
    return Localization::getInstance().getFormatted(
        "dungeon.level", std::vector<std::string>{std::to_string(*level), std::to_string(count)});
}

std::string SceneManagerDungeon::describeLastLevel() const {
    const DungeonConfiguration* dungeon = GameController::getInstance().getDungeonConfiguration();
    // Goes by the number given to enterLevel, and a number beyond the count still gets the note.
    // isLastLevel instead compares the number the scene was made with, and wants an exact match.
    if (!level || dungeon == nullptr || *level < dungeon->getLevelCount()) {
        return {};
    }
    return Localization::getInstance().get(lastLevelNote);
}

void SceneManagerDungeon::showLevelLabel() {
    const std::string last = describeLastLevel();
    levelLabel->setString(describeLevel() + (last.empty() ? "" : "\n" + last));
    const sf::FloatRect text = levelLabel->getBoundingBox();
    // The text's own left and top offsets are included, since its bounds need not begin at 0.
    // Bounds from 1 with a width of 98.4 round up to 100, and 4 pixels of padding on each side
    // make the box 108 wide.
    const sf::Vector2f size(std::ceil(text.left + text.width) + 2.f * labelPadding,
                            std::ceil(text.top + text.height) + 2.f * labelPadding);
    levelLabelShape->setSize(size);
    // Set from the right edge, so a longer text grows to the left: a box 108 wide in a scene of
    // 640 starts at 522. Setting the transform, rather than adding to it, lets this run again at
    // each arrival.
    const float left = std::floor(static_cast<float>(getWidth()) - labelMargin - size.x);
    levelLabelBox->setTransform(
        sf::Transform().translate(left, static_cast<float>(getHeight()) - labelRise));
    levelLabel->setTransform(sf::Transform().translate(labelPadding, labelPadding));
    levelLabelBox->setVisibility(true);
    // The shape was resized through its own pointer, so the node has to be told that its content
    // is different.
    levelLabelBox->contentChanged();
}

// Called after buildWorldTree, so that the light becomes the root's last child and lies over the
// top layer as well.
void SceneManagerDungeon::showParty(AnimatedNode* figure) {
    setPartyNode(figure);
    partyFigure = figure;
    // Over the floor art, under every figure.
    groundLayer->addChild(std::make_unique<PartyMarker>(figure));
    getWorldRoot()->addChild(std::make_unique<PartyLight>(figure));
}

AnimatedNode* SceneManagerDungeon::addFigure(int textureId) {
    // The feet box has its centre at (16, 30) inside the figure; lifted by 14, that centre lies 16
    // pixels right of and 16 below the cell's corner.
    return addFigure({textureId, figureFrame, feetBox, sf::Vector2f(0.f, -figureLift)});
}

// Uses only the texture, frame and feet of the shape. The figure starts at the world's origin, and
// the caller moves it to its cell, adding offsetInCell.
AnimatedNode* SceneManagerDungeon::addFigure(const EnemyKind::MapFigure& shape) {
    const Texture* texture = TextureList::getTexture(shape.texture);
    sf::Sprite sprite(*texture, shape.frame);
    auto* figure =
        figuresLayer->addChild(std::make_unique<AnimatedNode>(sprite, texture->getFrameCount()));
    figure->setBoundingBox(shape.feet);
    return figure;
}

// False without a dungeon configuration. It needs no arrival, so buildLevel can already ask it.
bool SceneManagerDungeon::isLastLevel() const {
    const DungeonConfiguration* dungeon = GameController::getInstance().getDungeonConfiguration();
    return dungeon != nullptr && dungeonLevel == dungeon->getLevelCount();
}

// Beside the down stairs; it draws nothing from the random sequence.
void SceneManagerDungeon::placeGuardian() {
    // Without a cell no guardian event is added, and the way out then counts as open from the
    // start.
    const std::optional<MapEventGuardian::Cell> cell = MapEventGuardian::chooseCell(getMap());
    if (!cell) {
        return;
    }
    const Encounter guardian = Encounter::guardian();
    const EnemyKind::MapFigure& shape = guardian.getMapFigure();
    Node* figure = addFigure(shape);
    figure->translate(cellPixels(cell->first) + shape.offsetInCell.x,
                      cellPixels(cell->second) + shape.offsetInCell.y);
    addEvent(std::make_unique<MapEventGuardian>(figure, guardian));
    guardianPlaced = true;
}

// Both functions run when the stairs call them, not now. That is why the way out can be set before
// placeGuardian has added the guardian whose absence it tests.
void SceneManagerDungeon::openWayOut(MapEventStairs& stairs) {
    stairs.setWayOut([this] { return isWayOutOpen(); }, [this] { leaveCaves(); });
}

void SceneManagerDungeon::leaveCaves() {
    RunEnding::won(getContext());
    GameController::getInstance().leaveCaves();
}

// Looks through the event list afresh at each call instead of keeping a flag. A guardian event
// whose node is gone no longer counts as standing.
bool SceneManagerDungeon::isGuardianStanding() const {
    for (const auto& event : getEvents()) {
        const auto* guardian = dynamic_cast<const MapEventGuardian*>(event.get());
        if (guardian != nullptr && guardian->getNode() != nullptr) {
            return true;
        }
    }
    return false;
}

// The guardian's battle ends in a game over unless it fell: back on the map,
// a guardian that is gone has fallen.
bool SceneManagerDungeon::isWayOutOpen() const {
    return isLastLevel() && !isGuardianStanding();
}

int SceneManagerDungeon::getDungeonLevel() const {
    return dungeonLevel;
}

void SceneManagerDungeon::placeOnCell(Node* figure, int x, int y) {
    figure->translate(cellPixels(x), cellPixels(y) - figureLift);
}

void SceneManagerDungeon::onUpdate() {
    reportingFailures([this] {
        // Counts down before the base update, so a new wanderer is already in the list for that
        // frame. With 0.01 seconds left and a frame of 0.016 the timer falls to -0.006 and the
        // spawn runs; the restart sets a new value, so the overrun is not carried over.
        spawnTimer -= GameController::getInstance().getFrameTime();
        if (spawnTimer <= 0.f) {
            spawnEnemy();
        }
        SceneManagerMoveable::onUpdate();
        // Comes after the base update, so that the figure follows the facing that this frame's
        // input gave it.
        turnPartyFigure();
        watchWanderers();
    });
}

void SceneManagerDungeon::turnPartyFigure() {
    // Walking up or down leaves the picture as it was, turned to the side last walked to.
    if (getFacing() == Left || getFacing() == Right) {
        partyFigure->setMirrored(getFacing() == Left);
    }
}

std::string SceneManagerDungeon::describeState() {
    return "level " + std::to_string(getDungeonLevel()) + ": " +
           SceneManagerMoveable::describeState() + ", facing " +
           (isPartyFacingLeft() ? "left" : "right") + ", next wanderer in " +
           std::to_string(spawnTimer);
}

bool SceneManagerDungeon::isPartyFacingLeft() const {
    return partyFigure->isMirrored();
}

// The guardian needs its own test because the first cast alone would not keep it apart from
// wanderers, and it must not take up one of their places.
int SceneManagerDungeon::countWanderers() const {
    int count = 0;
    for (const auto& event : getEvents()) {
        const bool wanders = dynamic_cast<const MapEventEnemy*>(event.get()) != nullptr &&
                             dynamic_cast<const MapEventGuardian*>(event.get()) == nullptr;
        count += wanders ? 1 : 0;
    }
    return count;
}

// Compares counts rather than single enemies: going from 1 to 2 announces, while 2 to 2 or 2 to 1
// stays silent. It runs after the base update, when figures and camera have moved.
void SceneManagerDungeon::watchWanderers() {
    const sf::FloatRect view = getWorldView();
    int inView = 0;
    for (const auto& event : getEvents()) {
        if (auto* enemy = dynamic_cast<MapEventEnemy*>(event.get())) {
            inView += enemy->getNode()->getGlobalBounds().intersects(view) ? 1 : 0;
        }
    }
    // Those in view as the party arrives were there before it.
    if (wanderersInView && inView > *wanderersInView) {
        getContext().signals.announce(GameSignal::WandererAppeared);
        tellOfTheBag();
    }
    // Stored when the count falls too, so an enemy that leaves the view and returns later is
    // announced again.
    wanderersInView = inView;
}

void SceneManagerDungeon::tellOfTheBag() {
    GameController& controller = GameController::getInstance();
    Party* party = controller.getParty();
    // Returning here, or at a worn piece below, leaves bagTold unset, so a later wanderer can
    // still bring the message once the conditions hold.
    if (bagTold || dungeonLevel != 1 || party == nullptr || party->getInventory().empty()) {
        return;
    }
    for (PartyMember* member : party->getFormation()) {
        for (int slot = 0; slot < PartyMember::slotCount; ++slot) {
            if (member->getEquipment(slot) != nullptr) {
                return;
            }
        }
    }
    bagTold = true;
    const Localization& texts = Localization::getInstance();
    // Pieces alike are separate objects in the bag: counted by name.
    std::vector<std::pair<std::string, int>> pieces;
    for (const auto& [count, item] : party->getInventory()) {
        const std::string name = texts.get(item->getName());
        // A linear search keeps the names in the order of the bag. Entries of 1 cap, 1 ring and 1
        // cap become cap 2, ring 1.
        auto known = std::find_if(pieces.begin(), pieces.end(),
                                  [&name](const auto& piece) { return piece.first == name; });
        if (known == pieces.end()) {
            pieces.emplace_back(name, count);
        } else {
            known->second += count;
        }
    }
    std::string list;
    for (const auto& [name, count] : pieces) {
        list += (list.empty() ? "" : ", ") +
                (count == 1 ? texts.getFormatted("bag.one", std::vector<std::string>{name})
                            : texts.getFormatted("bag.many", std::vector<std::string>{
                                                                 std::to_string(count), name}));
    }
    const KeyBindings& keys = getContext().settings.getSettings().keys;
    // The hint names the first key bound to Cancel; front() needs at least one key to be bound.
    const std::string menuKey = KeyNames::toName(keys.getKeys(KeyBindings::Cancel).front());
    controller.pushScene(controller.getSceneFactory().createMessage(
        texts.getFormatted("bag.hint", std::vector<std::string>{list}) + "\n" +
        texts.getFormatted("bag.how", std::vector<std::string>{menuKey}) + "\n" +
        texts.get("bag.where")));
}

// Without a cell no chest event is made, and chestCell stays empty for getChestCell.
void SceneManagerDungeon::spawnChest() {
    chestCell = builder->addChest();
    if (!chestCell) {
        return;
    }
    // The callback below copies both numbers under their own names, because C++17 does not allow a
    // plain capture of a structured binding.
    const auto [x, y] = *chestCell;
    std::cout << "Chest at " << x << " " << y << std::endl;
    auto chest = std::make_unique<MapEventChest>(x, y);
    // The chest lives in this scene's event list.
    chest->setOnOpened([this, x = x, y = y] { showChestOpened(x, y); });
    addEvent(std::move(chest));
}

// The filler changes the tiles first, then the object layer alone is read again from the map.
// Without the last call the node would not learn that its tiles differ.
void SceneManagerDungeon::showChestOpened(int x, int y) {
    builder->getFiller().showChestOpened(x, y);
    const unsigned layer = MapFillDungeon::ObjectLayer;
    LevelBuilder::loadTileMap(getMap(), *tileMaps[layer], layer);
    tileNodes[layer]->contentChanged();
}

void SceneManagerDungeon::spawnEnemy() {
    // With the level full no cell is chosen, so no random numbers are used for one; the timer
    // still takes its draw. A full level is tried again only when that timer runs out.
    const bool room = countWanderers() < wandererLimit;
    if (const std::optional<MapRoom::Cell> cell = room ? chooseEnemyCell() : std::nullopt) {
        std::cout << "Spawn Enemy" << std::endl;
        Encounter encounter = Encounter::draw(dungeonLevel);
        // The shape is read in full before the encounter is moved into the event.
        const EnemyKind::MapFigure& shape = encounter.getMapFigure();
        Node* figure = addFigure(shape);
        figure->translate(cellPixels(cell->first) + shape.offsetInCell.x,
                          cellPixels(cell->second) + shape.offsetInCell.y);
        addEvent(
            std::make_unique<MapEventEnemy>(&getMap(), figure, enemySpeed, std::move(encounter)));
    }
    restartSpawnTimer();
}

// Read at the next spawn only. Lowering it removes nobody: with 4 wanderers and a limit of 2, new
// ones wait until fewer than 2 are left.
void SceneManagerDungeon::setWandererLimit(int limit) {
    wandererLimit = limit;
}

// Tries random room cells until one is neither in the party's room nor in view. How many random
// numbers it uses therefore depends on where the party and the camera are.
std::optional<MapRoom::Cell> SceneManagerDungeon::chooseEnemyCell() {
    const MapRoom::Cell party = getPartyCell();
    const int partyRoom = roomAt(party);
    for (int draw = 0; draw < enemyCellDraws; ++draw) {
        const MapRoom::Cell cell = builder->getGenerator().getRandomRoomCell();
        if (roomAt(cell) != partyRoom && !isCellInView(cell)) {
            return cell;
        }
    }
    // A level of one room (or nearly): as far from the party as it gets.
    return farthestCellFrom(party);
}

bool SceneManagerDungeon::isCellInView(const MapRoom::Cell& cell) const {
    // Tests the whole picture, which reaches 14 pixels above its cell, not just the cell itself.
    // Rectangles that merely touch do not intersect: a figure from 48 to 80 is out of a view that
    // starts at 80.
    const sf::FloatRect figure(cellPixels(cell.first), cellPixels(cell.second) - figureLift,
                               static_cast<float>(figureFrame.width),
                               static_cast<float>(figureFrame.height));
    // The scene's size, not the target's view: the level may be built before
    // it has a target.
    const sf::Vector2f centre = getCameraCenter();
    const sf::Vector2f size(static_cast<float>(getWidth()), static_cast<float>(getHeight()));
    const sf::FloatRect view(sf::Vector2f(std::floor(centre.x), std::floor(centre.y)) - size / 2.f,
                             size);
    return figure.intersects(view);
}

// Compares squared distances, so no root is needed: from (2, 3) to (5, 7) is 9 + 16 = 25. Starting
// at 0 rules out the party's own cell, and the first of equally distant cells wins. With no floor
// cell out of view the result is empty and no enemy comes this time.
std::optional<MapRoom::Cell> SceneManagerDungeon::farthestCellFrom(const MapRoom::Cell& from) {
    std::optional<MapRoom::Cell> farthest;
    int farthestDistance = 0;
    for (const auto& room : getMap().getRooms()) {
        for (const MapRoom::Cell& cell : room.second.getCells()) {
            const int dx = cell.first - from.first;
            const int dy = cell.second - from.second;
            const int distance = dx * dx + dy * dy;
            if (getMap().getTile(cell.first, cell.second) == Map::Floor &&
                distance > farthestDistance && !isCellInView(cell)) {
                farthest = cell;
                farthestDistance = distance;
            }
        }
    }
    return farthest;
}

// Goes by the middle of the party's bounds, so a party astride two cells counts for the one that
// holds its centre. With tiles of 32, bounds from 40 with a width of 16 have their centre at 48,
// which is cell 1.
MapRoom::Cell SceneManagerDungeon::getPartyCell() {
    const sf::FloatRect bounds = getPartyNode()->getGlobalBounds();
    const float cell = static_cast<float>(TileMap::getTileSize());
    return {truncateToInt((bounds.left + bounds.width / 2.f) / cell),
            truncateToInt((bounds.top + bounds.height / 2.f) / cell)};
}

int SceneManagerDungeon::roomAt(const MapRoom::Cell& cell) {
    Map& map = getMap();
    // A negative coordinate wraps to a huge unsigned number, so the one comparison with the map's
    // size turns away cells beyond either edge.
    const auto x = static_cast<unsigned>(cell.first);
    const auto y = static_cast<unsigned>(cell.second);
    return x < map.getWidth() && y < map.getHeight() ? map.getRoomId(x, y) : noRoom;
}

void SceneManagerDungeon::restartSpawnTimer() {
    // Between 10 and 19 whole seconds: a draw of 37 gives 17. The draw comes from the shared
    // random sequence, so it also shifts what is drawn after it.
    spawnTimer = static_cast<float>(Random::next() % 10 + 10);
}

int SceneManagerDungeon::getSeed() const {
    return seed;
}

float SceneManagerDungeon::getSpawnTimer() const {
    return spawnTimer;
}

std::optional<int> SceneManagerDungeon::getLevel() const {
    return level;
}

LevelBanner* SceneManagerDungeon::getBanner() const {
    return banner;
}

TextNode* SceneManagerDungeon::getLevelLabel() const {
    return levelLabel;
}

std::optional<MapRoom::Cell> SceneManagerDungeon::getChestCell() const {
    return chestCell;
}

// at() checks the number and throws std::out_of_range for a layer that does not exist.
const TileMap& SceneManagerDungeon::getTileMap(unsigned layer) const {
    return *tileMaps.at(layer);
}

Node* SceneManagerDungeon::getGroundLayer() const {
    return groundLayer;
}

Node* SceneManagerDungeon::getFiguresLayer() const {
    return figuresLayer;
}

Node* SceneManagerDungeon::getTopLayer() const {
    return topLayer;
}
