#pragma once

#include "scenegraph/MenuNode.h"

#include <string>
#include <vector>

// The battle's skill list: a menu whose rows also show, right-aligned, what
// each skill costs, in the colour of its label.
class SkillMenuNode : public MenuNode {
public:
    explicit SkillMenuNode(int width);
    virtual ~SkillMenuNode();

    // An option whose row shows the cost text at its right end.
    void addSkill(const std::string& label, const std::string& cost, Callback callback,
                  bool enabled);
    void clear() override;
    // Empty for an option added without a cost.
    const std::string& getCost(std::size_t index) const;

protected:
    void onDraw(sf::RenderTarget& target, const sf::Transform& transform) override;

private:
    int width;
    std::vector<std::string> costs;
};
