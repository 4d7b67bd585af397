#include "scenes/EntityBarsNode.h"

#include "rules/Entity.h"
#include "rules/Party.h"
#include "rules/PartyMember.h"

EntityBarsNode::EntityBarsNode(int memberIndex, Party* party)
    : entity(nullptr), followsParty(true), party(party), memberIndex(memberIndex), barWidth(100),
      barHeight(10), barSpacing(7) {
    applyStyle();
}

EntityBarsNode::EntityBarsNode(Entity* entity)
    : entity(entity), followsParty(false), party(nullptr), memberIndex(0), barWidth(100),
      barHeight(10), barSpacing(7) {
    applyStyle();
}

EntityBarsNode::~EntityBarsNode() = default;

void EntityBarsNode::applyStyle() {
    background.setSize(sf::Vector2f(static_cast<float>(barWidth), static_cast<float>(barHeight)));
    background.setFillColor(sf::Color(128, 128, 128, 255));
    background.setOutlineColor(sf::Color::Black);
    background.setOutlineThickness(1.f);
}

void EntityBarsNode::update(float dt) {
    if (followsParty) {
        entity = nullptr;
        if (party != nullptr && memberIndex >= 0) {
            const auto& formation = party->getFormation();
            const auto place = static_cast<std::size_t>(memberIndex);
            if (place < formation.size()) {
                entity = formation[place];
            }
        }
    }
    Node::update(dt);
}

void EntityBarsNode::noticeChanges() {
    if (!drawn || !(*drawn == getShown())) {
        markChanged();
    }
    Node::noticeChanges();
}

bool EntityBarsNode::Shown::operator==(const Shown& other) const {
    return entity == other.entity && healthRatio == other.healthRatio &&
           manaRatio == other.manaRatio;
}

EntityBarsNode::Shown EntityBarsNode::getShown() const {
    if (entity == nullptr) {
        return {nullptr, 0.f, 0.f};
    }
    return {entity, entity->getHealthRatio(), entity->getManaRatio()};
}

Entity* EntityBarsNode::getEntity() const {
    return entity;
}

void EntityBarsNode::onDraw(sf::RenderTarget& target, const sf::Transform& transform) {
    drawn = getShown();
    if (entity == nullptr) {
        return;
    }
    target.draw(background, sf::RenderStates(transform));
    sf::Transform manaBar = transform;
    manaBar.translate(0.f, static_cast<float>(barHeight + barSpacing));
    target.draw(background, sf::RenderStates(manaBar));
    drawFill(target, manaBar, entity->getManaRatio(), sf::Color::Blue);
    drawFill(target, transform, entity->getHealthRatio(), sf::Color::Red);
}

void EntityBarsNode::drawFill(sf::RenderTarget& target, sf::Transform transform, float ratio,
                              const sf::Color& colour) const {
    sf::RectangleShape fill(
        sf::Vector2f(ratio * static_cast<float>(barWidth - 2), static_cast<float>(barHeight - 2)));
    fill.setFillColor(colour);
    transform.translate(1.f, 1.f);
    target.draw(fill, sf::RenderStates(transform));
}
