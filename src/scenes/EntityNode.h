#pragma once

#include "scenegraph/AnimatedNode.h"
#include "scenegraph/DrawableNode.h"

#include <memory>

class Entity;
class SceneManagerBattle;

// The figure of one fighter on the battle field. It registers itself as the
// entity's node, so that animations find where the fighter stands. Once the
// entity is dead nothing of it is drawn, children and marker included. The
// marker is no child: the figure draws it last, while the battle reports the
// entity targeted.
class EntityNode : public AnimatedNode {
public:
    // Neither the battle nor the entity is owned; both must outlive every
    // draw of the node. The node does not unregister itself from the entity.
    EntityNode(SceneManagerBattle* battle, Entity* entity);
    virtual ~EntityNode();

    void draw(sf::RenderTarget& target, const sf::Transform& parentTransform) override;
    // Replaces (and deletes) the current marker; null removes it.
    void setMarker(std::unique_ptr<DrawableNode> newMarker);
    DrawableNode* getMarker();
    Entity* getEntity();

private:
    SceneManagerBattle* battle;
    Entity* entity;
    std::unique_ptr<DrawableNode> marker;
};
