#include "scenes/SkillMenuNode.h"

#include "core/Configuration.h"

#include <SFML/Graphics/Text.hpp>

#include <algorithm>

namespace {

// The menu's own label colours, which the skill list keeps.
const sf::Color enabledColour = sf::Color::White;
const sf::Color disabledColour(120, 120, 120, 255);
const float rightMargin = 6.f;

} // namespace

SkillMenuNode::SkillMenuNode(int width) : MenuNode(width), width(width) {}

SkillMenuNode::~SkillMenuNode() = default;

void SkillMenuNode::addSkill(const std::string& label, const std::string& cost, Callback callback,
                             bool enabled) {
    costs.resize(getOptionCount());
    costs.push_back(cost);
    AddOption(label, std::move(callback), enabled);
}

void SkillMenuNode::clear() {
    costs.clear();
    MenuNode::clear();
}

const std::string& SkillMenuNode::getCost(std::size_t index) const {
    static const std::string none;
    return index < costs.size() ? costs[index] : none;
}

void SkillMenuNode::onDraw(sf::RenderTarget& target, const sf::Transform& transform) {
    MenuNode::onDraw(target, transform);
    const sf::Font& font = Configuration::getInstance().getFont();
    const auto size = static_cast<unsigned int>(std::max(getCharacterSize(), 0));
    const int rows = std::min(getVisibleRows(), static_cast<int>(getOptionCount()));
    for (int i = 0; i < rows; ++i) {
        const auto index = static_cast<std::size_t>(i);
        sf::Text cost(sf::String(getCost(index)), font, size);
        cost.setFillColor(isOptionEnabled(index) ? enabledColour : disabledColour);
        const float right = static_cast<float>(width) - rightMargin;
        sf::Transform row = transform;
        row.translate(right - cost.getLocalBounds().left - cost.getLocalBounds().width,
                      static_cast<float>(i * getLineHeight()));
        target.draw(cost, sf::RenderStates(row));
    }
}
