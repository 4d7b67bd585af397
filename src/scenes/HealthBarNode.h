#pragma once

#include "scenegraph/Node.h"

class DrawableNode;
class Entity;

// A small health bar for one fighter on the battle field: a red fill inside a
// dark frame, as wide as the share of health left. It follows the fighter's
// health at every update and hides once the fighter has fallen.
class HealthBarNode : public Node {
public:
    static constexpr float width = 36.f;
    static constexpr float height = 5.f;

    // The entity is not owned and must outlive every update of the node.
    explicit HealthBarNode(Entity* entity);
    virtual ~HealthBarNode();

    void update(float dt) override;
    // The share of the fill that shows, 0 to 1.
    float getShownRatio() const;

private:
    void follow();

    Entity* entity;
    DrawableNode* fill;
    float shownRatio;
};
