/*
 * Draws a fighter from the state of its entity and its battle, which getShown() reads afresh on
 * every call. draw() keeps the state it painted from, and noticeChanges() compares a new reading
 * with it, so a death or a change of target leads to a repaint.
 */
#include "scenes/EntityNode.h"

#include "rules/Entity.h"
#include "scenes/SceneManagerBattle.h"

EntityNode::EntityNode(SceneManagerBattle* battle, Entity* entity)
    : AnimatedNode(*entity->getSprite(), entity->getFrameCount()), battle(battle), entity(entity) {
    entity->setNode(this);
}

EntityNode::~EntityNode() = default;

void EntityNode::draw(sf::RenderTarget& target, const sf::Transform& parentTransform) {
    // Stored before the early return, so that a dead or hidden figure counts as drawn too.
    // Otherwise noticeChanges() would mark a change at every call after a death.
    drawn = getShown();
    if (!isVisible() || entity->isDead()) {
        return;
    }
    const sf::Transform combined = parentTransform * getTransform();
    onDraw(target, combined);
    for (const auto& child : getChildren()) {
        child->draw(target, combined);
    }
    if (marker && drawn->targeted) {
        marker->draw(target, combined);
    }
}

void EntityNode::noticeChanges() {
    const Shown shown = getShown();
    if (!drawn || drawn->alive != shown.alive || drawn->targeted != shown.targeted) {
        markChanged();
    }
    AnimatedNode::noticeChanges();
}

EntityNode::Shown EntityNode::getShown() const {
    // Without a battle the fighter is never targeted.
    return {!entity->isDead(), battle != nullptr && battle->isTargeted(entity)};
}

void EntityNode::setMarker(std::unique_ptr<DrawableNode> newMarker) {
    marker = std::move(newMarker);
}

DrawableNode* EntityNode::getMarker() {
    return marker.get();
}

Entity* EntityNode::getEntity() {
    return entity;
}

sf::FloatRect EntityNode::getDrawnArea() {
    return Node::getDrawnArea();
}
