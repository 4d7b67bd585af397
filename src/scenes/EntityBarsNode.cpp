/*
 * Draws an entity's health and mana as bars with numbers and works out when they need drawing
 * again. In a frame, update settles whose bars they are, noticeChanges compares the present values
 * with the snapshot of the last draw, and onDraw takes a new snapshot. The entity is only pointed
 * at, so its values are read afresh at each of these steps.
 */
#include "scenes/EntityBarsNode.h"

#include "core/Configuration.h"
#include "core/Localization.h"
#include "rules/Entity.h"
#include "rules/Party.h"
#include "rules/PartyMember.h"

#include <SFML/Graphics/Text.hpp>

#include <cmath>

namespace {

// Small, but kept readable over the map by a dark outline.
const unsigned numberSize = 11;
const float numberGap = 4.f;

std::string pointsText(const char* key, int points, int maximum) {
    return Localization::getInstance().getFormatted(
        key, std::vector<std::string>{std::to_string(points), std::to_string(maximum)});
}

} // namespace

// The entity stays null, and nothing is drawn, until the first update looks up the place.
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

// One shape serves both bars. The outline grows outwards, so a bar of 100 by 10 covers 102 by 12
// pixels.
void EntityBarsNode::applyStyle() {
    background.setSize(sf::Vector2f(static_cast<float>(barWidth), static_cast<float>(barHeight)));
    background.setFillColor(sf::Color(128, 128, 128, 255));
    background.setOutlineColor(sf::Color::Black);
    background.setOutlineThickness(1.f);
}

void EntityBarsNode::update(float dt) {
    if (followsParty) {
        // Cleared first, so that a missing party, a negative index or a place past the end of the
        // formation leaves no former member behind.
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
    // Without a snapshot the node marks itself until it is first drawn. Since only onDraw stores
    // one, a change that happens while the node is hidden is still found once it is shown.
    if (!drawn || !(*drawn == getShown())) {
        markChanged();
    }
    Node::noticeChanges();
}

// The texts are compared as well as the ratios: going from 20/40 to 30/60 leaves a bar half full
// but changes its numbers.
bool EntityBarsNode::Shown::operator==(const Shown& other) const {
    return entity == other.entity && healthRatio == other.healthRatio &&
           manaRatio == other.manaRatio && healthText == other.healthText &&
           manaText == other.manaText;
}

EntityBarsNode::Shown EntityBarsNode::getShown() const {
    // Two empty snapshots are equal, so a vacant place is marked once when it empties and not at
    // each frame after.
    if (entity == nullptr) {
        return {nullptr, 0.f, 0.f, {}, {}};
    }
    return {entity, entity->getHealthRatio(), entity->getManaRatio(), getHealthText(),
            getManaText()};
}

std::string EntityBarsNode::getHealthText() const {
    if (entity == nullptr) {
        return {};
    }
    return pointsText("bars.health", entity->getHealth(),
                      entity->getAttribute(BattleEnums::MaxHealth));
}

std::string EntityBarsNode::getManaText() const {
    if (entity == nullptr) {
        return {};
    }
    return pointsText("bars.mana", entity->getMana(), entity->getAttribute(BattleEnums::MaxMana));
}

Entity* EntityBarsNode::getEntity() const {
    return entity;
}

void EntityBarsNode::onDraw(sf::RenderTarget& target, const sf::Transform& transform) {
    // Stored before the null check, so that drawing nothing also counts as drawn; otherwise a
    // vacant place would be marked each frame.
    drawn = getShown();
    if (entity == nullptr) {
        return;
    }
    target.draw(background, sf::RenderStates(transform));
    sf::Transform manaBar = transform;
    // The mana bar starts 10 + 7 = 17 pixels below the top of the health bar.
    manaBar.translate(0.f, static_cast<float>(barHeight + barSpacing));
    target.draw(background, sf::RenderStates(manaBar));
    drawFill(target, manaBar, entity->getManaRatio(), sf::Color::Blue);
    drawFill(target, transform, entity->getHealthRatio(), sf::Color::Red);
    drawNumbers(target, transform, drawn->healthText);
    drawNumbers(target, manaBar, drawn->manaText);
}

// Beside the bar, its middle on the bar's middle, on whole pixels.
void EntityBarsNode::drawNumbers(sf::RenderTarget& target, sf::Transform transform,
                                 const std::string& text) const {
    sf::Text numbers(sf::String(text), Configuration::getInstance().getFont(), numberSize);
    numbers.setFillColor(sf::Color::White);
    numbers.setOutlineColor(sf::Color::Black);
    numbers.setOutlineThickness(1.f);
    const sf::FloatRect bounds = numbers.getLocalBounds();
    const float middle = static_cast<float>(barHeight) / 2.f;
    // The glyphs start bounds.top below the text's origin, so that offset is taken off too. With a
    // top of 3 and a height of 9, 5 - 3 - 4.5 = -2.5 rounds to -3. Across, the text starts at 100
    // + 4 = 104.
    transform.translate(static_cast<float>(barWidth) + numberGap,
                        std::round(middle - bounds.top - bounds.height / 2.f));
    target.draw(numbers, sf::RenderStates(transform));
}

void EntityBarsNode::drawFill(sf::RenderTarget& target, sf::Transform transform, float ratio,
                              const sf::Color& colour) const {
    // Two pixels less each way, then moved by (1, 1), leaves a grey rim of one pixel. A ratio of
    // 0.5 gives a fill 49 wide and 8 high; ratios from 0 to 1 stay inside the bar.
    sf::RectangleShape fill(
        sf::Vector2f(ratio * static_cast<float>(barWidth - 2), static_cast<float>(barHeight - 2)));
    fill.setFillColor(colour);
    transform.translate(1.f, 1.f);
    target.draw(fill, sf::RenderStates(transform));
}
