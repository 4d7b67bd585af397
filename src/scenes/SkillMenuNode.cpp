/*
 * Builds a selectable skill list on top of MenuNode, with a cost column and a note box. Each skill
 * is stored twice, as an option in the base menu and as a Row here, and the two are matched by
 * index. Adding, clearing, moving the cursor and being refused all end in showNote, which picks
 * the note's text from the selected row and the refused index. Drawing runs the base menu first,
 * then the costs, then the note beneath.
 */
#include "scenes/SkillMenuNode.h"

#include "core/Configuration.h"

#include <SFML/Graphics/Text.hpp>

#include <algorithm>

namespace {

// The menu's own label colours, which the skill list keeps.
const sf::Color enabledColour = sf::Color::White;
const sf::Color disabledColour(120, 120, 120, 255);
const sf::Color descriptionColour(215, 215, 215);
const sf::Color refusalColour(255, 190, 90);
const float rightMargin = 6.f;
const unsigned int noteSize = 14;
const float noteGap = 4.f;

} // namespace

// The callback holds this node's address, so it is good only while the node stays where it was
// built.
SkillMenuNode::SkillMenuNode(int width) : MenuNode(width), width(width), note(width, noteSize) {
    setRefusedCallback([this](std::size_t index) { refuse(index); });
}

SkillMenuNode::~SkillMenuNode() = default;

void SkillMenuNode::addSkill(const Row& row, Callback callback, bool enabled) {
    // Options added without a Row leave rows shorter than the menu. Blank rows fill the gap: after
    // two such options, rows grows to 2 and this skill lands at index 2, the same as its option.
    rows.resize(getOptionCount());
    rows.push_back(row);
    AddOption(row.label, std::move(callback), enabled);
    showNote();
}

void SkillMenuNode::clear() {
    rows.clear();
    // A kept index would mark whichever skill next takes that place as refused.
    refused.reset();
    MenuNode::clear();
    showNote();
}

void SkillMenuNode::moveUp() {
    refused.reset();
    MenuNode::moveUp();
    showNote();
}

void SkillMenuNode::moveDown() {
    refused.reset();
    MenuNode::moveDown();
    showNote();
}

const std::string& SkillMenuNode::getCost(std::size_t index) const {
    // Static, because the caller gets a reference that must outlive this call.
    static const std::string none;
    return index < rows.size() ? rows[index].cost : none;
}

const NoteBox& SkillMenuNode::getNote() const {
    return note;
}

bool SkillMenuNode::isTellingRefusal() const {
    return refused.has_value();
}

// A row without a refusal text changes nothing, so the description stays in the box.
void SkillMenuNode::refuse(std::size_t index) {
    if (index < rows.size() && !rows[index].refusal.empty()) {
        refused = index;
        showNote();
    }
}

void SkillMenuNode::showNote() {
    const std::size_t selected = getSelected();
    if (selected >= rows.size()) {
        note.setText({}, descriptionColour);
    } else if (refused == selected) {
        note.setText(rows[selected].refusal, refusalColour);
    } else {
        note.setText(rows[selected].description, descriptionColour);
    }
    markChanged();
}

void SkillMenuNode::onDraw(sf::RenderTarget& target, const sf::Transform& transform) {
    MenuNode::onDraw(target, transform);
    drawCosts(target, transform);
    sf::Transform below = transform;
    // Five visible rows of 20 pixels put the note at 5 * 20 + 4 = 104.
    below.translate(0.f, static_cast<float>(getVisibleRows() * getLineHeight()) + noteGap);
    note.draw(target, below);
}

void SkillMenuNode::drawCosts(sf::RenderTarget& target, const sf::Transform& transform) const {
    const sf::Font& font = Configuration::getInstance().getFont();
    // A negative size would wrap to a huge number in the cast.
    const auto size = static_cast<unsigned int>(std::max(getCharacterSize(), 0));
    const int shownRows = std::min(getVisibleRows(), static_cast<int>(getOptionCount()));
    for (int i = 0; i < shownRows; ++i) {
        const auto index = static_cast<std::size_t>(i);
        sf::Text cost(sf::String(getCost(index)), font, size);
        cost.setFillColor(isOptionEnabled(index) ? enabledColour : disabledColour);
        const float right = static_cast<float>(width) - rightMargin;
        sf::Transform row = transform;
        // Taking off the bounds' left offset as well makes the glyphs themselves end at the
        // margin: with width 200, left 1 and text width 30, the row starts at 194 - 1 - 30 = 163.
        row.translate(right - cost.getLocalBounds().left - cost.getLocalBounds().width,
                      static_cast<float>(i * getLineHeight()));
        target.draw(cost, sf::RenderStates(row));
    }
}
