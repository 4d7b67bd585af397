/*
 * Walks the party over a map, at most one step per frame. onUpdate turns held keys into a step and
 * a facing, lets Cancel open the menu, runs the events at the party's present place, and only then
 * moves the figure and the camera. Without a node from setPartyNode, a frame ends after the menu
 * check. The scene owns its events and passes them the context's signals, whether they are added
 * before or after the context is set.
 */
#include "scenes/SceneManagerMoveable.h"

#include "core/Context.h"
#include "core/GameController.h"
#include "dungeon/MapEventEnemy.h"
#include "dungeon/TileMap.h"
#include "rules/Party.h"
#include "rules/PartyMember.h"
#include "scenes/SceneManagerGameMenu.h"

#include <SFML/Window/Keyboard.hpp>

#include <iomanip>
#include <sstream>

namespace {

bool isHeld(KeyAction action) {
    return GameController::getInstance().getKeyLatch().isActionHeld(action);
}

int mapPixels(unsigned cells) {
    return static_cast<int>(cells * TileMap::getTileSize());
}

// Expects low <= high, which the camera limits meet when the map is at least as large as the
// window.
float clamp(float value, int low, int high) {
    if (static_cast<float>(low) > value) {
        return static_cast<float>(low);
    }
    if (value > static_cast<float>(high)) {
        return static_cast<float>(high);
    }
    return value;
}

} // namespace

// The limits keep the camera centre half a window from the map's edges: a window 800 wide over a
// map of 1600 pixels gives 400 to 1200.
SceneManagerMoveable::SceneManagerMoveable(sf::RenderTarget* target, int width, int height,
                                           unsigned mapWidth, unsigned mapHeight)
    : SceneManager(target, width, height), map(mapWidth, mapHeight), partyNode(nullptr),
      // Facing the player, as the figure is drawn.
      facing(Down), cameraMinX(width / 2), cameraMinY(height / 2),
      cameraMaxX(mapPixels(mapWidth) - width / 2), cameraMaxY(mapPixels(mapHeight) - height / 2) {}

SceneManagerMoveable::~SceneManagerMoveable() = default;

Map& SceneManagerMoveable::getMap() {
    return map;
}

Node* SceneManagerMoveable::getPartyNode() const {
    return partyNode;
}

int SceneManagerMoveable::getFacing() const {
    return facing;
}

const std::vector<std::unique_ptr<MapEvent>>& SceneManagerMoveable::getEvents() const {
    return events;
}

void SceneManagerMoveable::setPartyNode(Node* node) {
    partyNode = node;
}

MapEvent* SceneManagerMoveable::addEvent(std::unique_ptr<MapEvent> event) {
    event->setSignals(hasContext() ? &getContext().signals : nullptr);
    events.push_back(std::move(event));
    return events.back().get();
}

void SceneManagerMoveable::setContext(const Context* context) {
    SceneManager::setContext(context);
    for (const std::unique_ptr<MapEvent>& event : events) {
        event->setSignals(context != nullptr ? &context->signals : nullptr);
    }
}

void SceneManagerMoveable::onUpdate() {
    const float dt = GameController::getInstance().getFrameTime();
    const sf::Vector2f step = readWalkStep(dt);
    updateFacing();
    openGameMenuOnCancel();
    if (partyNode == nullptr) {
        return;
    }
    // Taken before the step, so walking onto an event triggers it a frame later at the earliest.
    const sf::FloatRect partyBounds = partyNode->getGlobalBounds();
    runEvents(partyBounds, dt);
    levelUpWhileHeld();
    move(partyBounds, step);
}

// Opposite keys cancel: with a distance of 2, Left and Right add up to 0. Each axis gets the full
// distance, so Right with Down gives (2, 2).
sf::Vector2f SceneManagerMoveable::readWalkStep(float dt) {
    const float distance = walkSpeed * dt;
    sf::Vector2f step(0.f, 0.f);
    step.x += isHeld(KeyAction::Left) ? -distance : 0.f;
    step.x += isHeld(KeyAction::Right) ? distance : 0.f;
    step.y += isHeld(KeyAction::Up) ? -distance : 0.f;
    step.y += isHeld(KeyAction::Down) ? distance : 0.f;
    return step;
}

void SceneManagerMoveable::updateFacing() {
    static const KeyAction keyOf[] = {KeyAction::Up, KeyAction::Right, KeyAction::Down,
                                      KeyAction::Left};
    // The current facing wins while its key is held: facing Up and adding Left stays Up until Up
    // is let go. keyOf is indexed by facing, so its order must follow those constants.
    if (facing >= Up && facing <= Left && isHeld(keyOf[facing])) {
        return;
    }
    if (isHeld(KeyAction::Left)) {
        facing = Left;
    } else if (isHeld(KeyAction::Right)) {
        facing = Right;
    } else if (isHeld(KeyAction::Up)) {
        facing = Up;
    } else if (isHeld(KeyAction::Down)) {
        facing = Down;
    }
}

void SceneManagerMoveable::openGameMenuOnCancel() {
    GameController& controller = GameController::getInstance();
    if (controller.isActionTriggered(KeyAction::Cancel)) {
        controller.pushScene(std::make_unique<SceneManagerGameMenu>(
            controller.getRenderTarget(), controller.getWidth(), controller.getHeight()));
    }
}

void SceneManagerMoveable::runEvents(const sf::FloatRect& partyBounds, float dt) {
    GameController& controller = GameController::getInstance();
    // By index: a trigger may change the stack, never this list.
    for (std::size_t i = 0; i < events.size();) {
        MapEvent& event = *events[i];
        // checkTrigger runs every frame with dt, and Confirm is asked for only after it says yes,
        // so an event out of reach leaves the key alone.
        if (event.checkTrigger(partyBounds, facing, dt) &&
            (!event.requiresAction() || controller.isActionTriggered(KeyAction::Confirm))) {
            event.trigger();
        }
        if (event.isDone()) {
            // The next event slides into slot i, so i stays: with three events and slot 1 done,
            // the former slot 2 comes next.
            events.erase(events.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void SceneManagerMoveable::levelUpWhileHeld() {
    GameController& controller = GameController::getInstance();
    Party* party = controller.getParty();
    if (!controller.isKeyPressed(sf::Keyboard::L) || party == nullptr ||
        party->getFormation().empty()) {
        return;
    }
    party->getFormation().front()->levelUp();
}

void SceneManagerMoveable::move(const sf::FloatRect& partyBounds, const sf::Vector2f& step) {
    if (step.x == 0.f && step.y == 0.f) {
        return;
    }
    sf::FloatRect ahead = partyBounds;
    ahead.left += step.x;
    ahead.top += step.y;
    // The whole step is tested at once, so a blocked diagonal does not slide along a wall: (2, 2)
    // is dropped even where (0, 2) would be free.
    if (map.collides(ahead)) {
        return;
    }
    partyNode->translate(step.x, step.y);
    cameraFollow();
}

void SceneManagerMoveable::cameraFollow() {
    const sf::FloatRect bounds = partyNode->getGlobalBounds();
    // Follows the figure's top left corner: with limits 400 and 1200, a left edge of 250 gives 400
    // and one of 700 gives 700.
    setCameraCenter(sf::Vector2f(clamp(bounds.left, cameraMinX, cameraMaxX),
                                 clamp(bounds.top, cameraMinY, cameraMaxY)));
}

std::string SceneManagerMoveable::describeState() {
    // Every digit of the float: a figure a step off is another run.
    const auto placeOf = [](Node* node) {
        const sf::FloatRect bounds = node->getGlobalBounds();
        std::ostringstream text;
        text << std::setprecision(9) << bounds.left << ',' << bounds.top;
        return text.str();
    };
    // Needs a party node. Wanderers follow in list order and other events are left out, as in
    // "party at 64,96, wanderer at 128,32".
    std::string text = "party at " + placeOf(partyNode);
    for (const std::unique_ptr<MapEvent>& event : events) {
        if (const auto* wanderer = dynamic_cast<const MapEventEnemy*>(event.get())) {
            text += ", wanderer at " + placeOf(wanderer->getNode());
        }
    }
    return text;
}
