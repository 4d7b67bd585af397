/*
 * Shows a sprite for the length of the part's window by handing it to a node in the layer, then
 * recomputing that node's transform from the progress. Ownership moves once, from ownedSprite to
 * the node, so the part cannot be shown a second time.
 */
#include "scenegraph/AnimationPartSprite.h"

#include "core/TextureList.h"
#include "scenegraph/DrawableNode.h"
#include "scenegraph/Node.h"

AnimationPartSprite::AnimationPartSprite(int textureId)
    : ownedSprite(std::make_unique<sf::Sprite>()), sprite(ownedSprite.get()), node(nullptr),
      baseTransform(sf::Transform::Identity), moveX(0.f), moveY(0.f), rotation(0.f), scale(1.f) {
    sprite->setTexture(*TextureList::getTexture(textureId), true);
}

AnimationPartSprite::~AnimationPartSprite() = default;

void AnimationPartSprite::setTransform(const sf::Transform& transform) {
    baseTransform = transform;
}

void AnimationPartSprite::setMovement(float x, float y) {
    moveX = x;
    moveY = y;
}

void AnimationPartSprite::setRotation(float degrees) {
    rotation = degrees;
}

void AnimationPartSprite::setScale(float factor) {
    scale = factor;
}

sf::Sprite* AnimationPartSprite::getSprite() {
    return sprite;
}

DrawableNode* AnimationPartSprite::getNode() {
    return node;
}

void AnimationPartSprite::onStart() {
    Node* layer = getLayer();
    if (layer == nullptr || !ownedSprite) {
        // Nowhere to show it: the part runs its course unseen.
        return;
    }
    // After the release the raw sprite pointer stays usable, because the node keeps the same
    // object alive.
    auto shown = std::make_unique<DrawableNode>(ownedSprite.release());
    shown->setTransform(baseTransform);
    node = layer->addChild(std::move(shown));
}

void AnimationPartSprite::onEnd() {
    if (node == nullptr) {
        return;
    }
    if (Node* parent = node->getParent()) {
        // Dropping the removed node deletes it, and the sprite with it.
        parent->removeChild(node);
    }
    // Both pointers would dangle after the removal; a null node also makes a later onEnd or
    // onProgress return early.
    node = nullptr;
    sprite = nullptr;
}

void AnimationPartSprite::onProgress(float progress) {
    if (node == nullptr) {
        return;
    }
    sf::Transform t = baseTransform;
    const sf::FloatRect bounds = sprite->getLocalBounds();
    // Runs from 1 to the full scale: a scale of 3 at half progress gives 2.
    const float s = (scale - 1.f) * progress + 1.f;
    t.scale(s, s, bounds.width * 0.5f, bounds.height * 0.5f);
    t.rotate(rotation * progress);
    // Applied to the sprite's points before rotation and scale, so at scale 2 a movement of 10
    // covers 20.
    t.translate(moveX * progress, moveY * progress);
    node->setTransform(t);
}
