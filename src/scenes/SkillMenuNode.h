#pragma once

#include "scenegraph/MenuNode.h"
#include "scenes/NoteBox.h"

#include <optional>
#include <string>
#include <vector>

// The battle's skill list: a menu whose rows also show, right-aligned, what
// each skill costs, in the colour of its label. A box under the list tells
// what the highlighted skill does; when a skill that cannot be used is
// chosen, it tells why instead, until the cursor moves.
class SkillMenuNode : public MenuNode {
public:
    struct Row {
        std::string label;
        std::string cost;
        // What the skill does.
        std::string description;
        // Why the skill cannot be used now; told only for a disabled row.
        std::string refusal;
    };

    explicit SkillMenuNode(int width);
    virtual ~SkillMenuNode();

    void addSkill(const Row& row, Callback callback, bool enabled);
    void clear() override;
    void moveUp() override;
    void moveDown() override;
    // Empty for an option added without a cost.
    const std::string& getCost(std::size_t index) const;
    // What the box under the list tells now.
    const NoteBox& getNote() const;
    bool isTellingRefusal() const;

protected:
    void onDraw(sf::RenderTarget& target, const sf::Transform& transform) override;

private:
    void refuse(std::size_t index);
    void showNote();
    void drawCosts(sf::RenderTarget& target, const sf::Transform& transform) const;

    int width;
    std::vector<Row> rows;
    // The row chosen in vain while the cursor still stands on it.
    std::optional<std::size_t> refused;
    NoteBox note;
};
