#pragma once

#include "scenegraph/Node.h"

#include <SFML/Graphics/RectangleShape.hpp>

#include <optional>
#include <string>

class Entity;
class Party;

// Two bars for one entity, health (red) above mana (blue), each 100 by 10
// pixels inside a grey frame, each with its points and maximum in small
// numbers to its right. A node that follows the party shows whichever member
// holds its place in the battle formation, looked up at every update.
class EntityBarsNode : public Node {
public:
    // Follows formation place memberIndex of the party (not owned).
    EntityBarsNode(int memberIndex, Party* party);
    // Shows the entity (not owned) for good.
    explicit EntityBarsNode(Entity* entity);
    virtual ~EntityBarsNode();

    void update(float dt) override;
    // The bars show the entity's health and mana as they are when drawn:
    // a change since the last draw is marked here.
    void noticeChanges() override;
    // Null while nobody holds the place followed.
    Entity* getEntity() const;
    // The numbers beside the bars, as they stand now ("35/40"); empty while
    // nobody holds the place.
    std::string getHealthText() const;
    std::string getManaText() const;

protected:
    void onDraw(sf::RenderTarget& target, const sf::Transform& transform) override;

private:
    // What the bars show: whose, and how full.
    struct Shown {
        Entity* entity;
        float healthRatio;
        float manaRatio;
        std::string healthText;
        std::string manaText;

        bool operator==(const Shown& other) const;
    };

    Shown getShown() const;
    void applyStyle();
    void drawFill(sf::RenderTarget& target, sf::Transform transform, float ratio,
                  const sf::Color& colour) const;
    void drawNumbers(sf::RenderTarget& target, sf::Transform transform,
                     const std::string& text) const;

    Entity* entity;
    bool followsParty;
    Party* party;
    int memberIndex;
    int barWidth;
    int barHeight;
    int barSpacing;
    sf::RectangleShape background;
    // Nothing before the first draw.
    std::optional<Shown> drawn;
};
