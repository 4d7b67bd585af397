#pragma once

#include "scenegraph/Node.h"
#include "scenes/SceneManagerMoveable.h"

#include <memory>
#include <string>
#include <vector>

// A walking scene on a map drawn as text ('#' wall, '.' floor, 'o' floor
// under an object), with a party figure that is only its feet box: the box
// of the dungeon's figures, 16 by 16 at (8, 22).
class WalkScene : public SceneManagerMoveable {
public:
    WalkScene(sf::RenderTarget* target, const std::vector<std::string>& rows)
        : SceneManagerMoveable(target, 640, 480, static_cast<unsigned>(rows.at(0).size()),
                               static_cast<unsigned>(rows.size())) {
        for (unsigned y = 0; y < rows.size(); ++y) {
            for (unsigned x = 0; x < rows[y].size(); ++x) {
                const char symbol = rows[y][x];
                getMap().setTile(x, y, symbol == '.' ? 1 : symbol == 'o' ? 3 : 0);
            }
        }
        Node* root = setWorldRoot(std::make_unique<Node>());
        Node* party = root->addChild(std::make_unique<Node>());
        party->setBoundingBox(sf::FloatRect(8.f, 22.f, 16.f, 16.f));
        setPartyNode(party);
    }

    // Feet centred in the cell, as a dungeon places the party.
    void standOn(int x, int y) { placeFeet(32.f * x + 8.f, 32.f * y + 8.f); }

    // Puts the feet box's top-left corner at (left, top).
    void placeFeet(float left, float top) {
        sf::Transform transform;
        transform.translate(left - 8.f, top - 22.f);
        getPartyNode()->setTransform(transform);
    }

    sf::Vector2f feet() {
        return {getPartyNode()->getGlobalBounds().left, getPartyNode()->getGlobalBounds().top};
    }

    Node* getWorld() { return getWorldRoot(); }

    using SceneManager::getCameraCenter;
    using SceneManagerMoveable::addEvent;
};

// An open room of w by h floor cells inside a wall ring.
inline std::vector<std::string> openRoom(int w, int h) {
    std::vector<std::string> rows(static_cast<std::size_t>(h + 2),
                                  "#" + std::string(static_cast<std::size_t>(w), '.') + "#");
    rows.front() = std::string(static_cast<std::size_t>(w + 2), '#');
    rows.back() = rows.front();
    return rows;
}
