#pragma once

#include "dungeon/MapEventEnemy.h"

#include <optional>
#include <utility>

class Map;
class Node;

// The guardian of the deepest level: an enemy that stands still beside the
// down stairs and starts its battle, against the guardian and its escort,
// when the party touches it. Standing, it draws nothing from the random
// sequence.
class MapEventGuardian : public MapEventEnemy {
public:
    using Cell = std::pair<int, int>;

    // The figure is not owned; it belongs to the scene's tree until the
    // battle starts.
    explicit MapEventGuardian(Node* node, Encounter encounter = Encounter::guardian());
    virtual ~MapEventGuardian();

    // Only tells whether the figure touches the party.
    bool checkTrigger(const sf::FloatRect& partyBounds, int facing, float dt) override;

    // Where the guardian stands: the first open neighbour of the down stairs,
    // looking up, right, down and left in turn (never the up stairs).
    // Nothing when the stairs have no open neighbour.
    static std::optional<Cell> chooseCell(const Map& map);
};
