#pragma once

#include "scenegraph/AnimatedNode.h"
#include "scenegraph/DrawableNode.h"

#include <memory>
#include <optional>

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
    // Whether the fighter lives and is targeted decides what is drawn: a
    // change of either since the last draw is marked here.
    void noticeChanges() override;
    // Replaces (and deletes) the current marker; null removes it.
    void setMarker(std::unique_ptr<DrawableNode> newMarker);
    DrawableNode* getMarker();
    Entity* getEntity();

protected:
    // The marker stands beyond the sprite.
    sf::FloatRect getDrawnArea() override;

private:
    // What the node shows: the figure (while the fighter lives) and the marker.
    struct Shown {
        bool alive;
        bool targeted;
    };

    Shown getShown() const;

    SceneManagerBattle* battle;
    Entity* entity;
    std::unique_ptr<DrawableNode> marker;
    // Nothing before the first draw.
    std::optional<Shown> drawn;
};
