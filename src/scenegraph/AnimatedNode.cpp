#include "scenegraph/AnimatedNode.h"

#include "core/ShaderList.h"

#include <algorithm>
#include <cmath>

AnimatedNode::AnimatedNode(const sf::Sprite& sprite, int numberFrames)
    : shader(sf::Shader::isAvailable() ? ShaderList::getShader(0) : nullptr), elapsed(0.f),
      numberFrames(numberFrames), sprite(sprite) {}

AnimatedNode::~AnimatedNode() = default;

void AnimatedNode::update(float dt) {
    const int shownFrame = getFrameIndex();
    elapsed += dt;
    if (getFrameIndex() != shownFrame) {
        markChanged();
    }
}

sf::FloatRect AnimatedNode::getDrawnArea() {
    return getChildCount() == 0 ? getSpriteBounds() : Node::getDrawnArea();
}

int AnimatedNode::getFrameCount() const {
    return std::max(numberFrames, 1);
}

int AnimatedNode::getFrameIndex() const {
    if (!std::isfinite(elapsed)) {
        return 0;
    }
    // The remainder is taken in floating point, so that no amount of time
    // lived can overflow the conversion to int.
    const double wholeSeconds = std::trunc(static_cast<double>(elapsed));
    return static_cast<int>(std::fmod(wholeSeconds, static_cast<double>(getFrameCount())));
}

void AnimatedNode::onDraw(sf::RenderTarget& target, const sf::Transform& transform) {
    drawSprite(target, transform, sprite);
}

void AnimatedNode::drawFaded(sf::RenderTarget& target, float opacity) {
    sf::Sprite faded = sprite;
    sf::Color colour = faded.getColor();
    const float alpha = std::clamp(opacity, 0.f, 1.f) * static_cast<float>(colour.a);
    colour.a = static_cast<sf::Uint8>(alpha);
    faded.setColor(colour);
    drawSprite(target, getGlobalTransform(), faded);
}

void AnimatedNode::setMirrored(bool mirrored) {
    if (mirrored == isMirrored()) {
        return;
    }
    // Scaled by -1 about the rectangle's far edge: x becomes width - x.
    const float width = sprite.getLocalBounds().width;
    sprite.setScale(mirrored ? -1.f : 1.f, sprite.getScale().y);
    sprite.setOrigin(mirrored ? width : 0.f, sprite.getOrigin().y);
    markChanged();
}

bool AnimatedNode::isMirrored() const {
    return sprite.getScale().x < 0.f;
}

sf::FloatRect AnimatedNode::getSpriteBounds() {
    return getGlobalTransform().transformRect(sprite.getGlobalBounds());
}

void AnimatedNode::drawSprite(sf::RenderTarget& target, const sf::Transform& transform,
                              const sf::Sprite& shown) {
    // A crowded level has many figures beyond the view: each would cost a
    // draw call for no pixel.
    if (!mayShowIn(target.getView(), transform)) {
        return;
    }
    sf::RenderStates states(transform);
    // With one frame the shader would draw the texture unchanged: every figure
    // of the game has one, and each use of the shader costs a program switch.
    if (shader != nullptr && getFrameCount() > 1 && sf::Shader::isAvailable()) {
        states.shader = shader;
        shader->setUniform("frameId", static_cast<float>(getFrameIndex()));
        shader->setUniform("numberFrames", static_cast<float>(getFrameCount()));
    }
    target.draw(shown, states);
}

bool AnimatedNode::mayShowIn(const sf::View& view, const sf::Transform& transform) const {
    if (view.getRotation() != 0.f) {
        return true;
    }
    const sf::FloatRect seen(view.getCenter() - view.getSize() / 2.f, view.getSize());
    return transform.transformRect(sprite.getGlobalBounds()).intersects(seen);
}
