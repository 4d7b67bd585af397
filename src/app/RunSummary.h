#pragma once

#include <cstdint>
#include <string>

class GameController;
class Party;
class Scene;

// The one line that ends a replay: how many frames ran, where the game stands
// and how the party is, e.g.
// "Replay finished: 240 frames, scene dungeon, level 2, party Hero (health
// 31, mana 12, level 3, equipment Knife); Mage (...)".
class RunSummary {
public:
    static std::string describe(GameController& controller, std::int64_t frames);
    // "main-menu", "dungeon", "battle", "game-menu", "message", "options",
    // "game-over" (a lost run's picture), "victory" (a won run's), "none"
    // for an empty stack and "other" for a scene of no known kind.
    static std::string describeScene(Scene* scene);
    // Each member, fallen ones last: name, health, mana, level, equipment.
    static std::string describeParty(const Party* party);
};
