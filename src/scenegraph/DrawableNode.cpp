/*
 * Draws the drawable it owns under the transform passed in, and reports content changes made from
 * outside.
 */
#include "scenegraph/DrawableNode.h"

DrawableNode::DrawableNode(sf::Drawable* drawable) : drawable(drawable) {}

DrawableNode::~DrawableNode() = default;

void DrawableNode::contentChanged() {
    markChanged();
}

void DrawableNode::onDraw(sf::RenderTarget& target, const sf::Transform& transform) {
    target.draw(*drawable, sf::RenderStates(transform));
}
