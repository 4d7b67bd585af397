#pragma once

#include "core/GameRandom.h"
#include "enemies/EnemyKind.h"

#include <memory>
#include <utility>
#include <vector>

class Entity;
class RandomSource;

// What one battle on the map brings: the enemy types of a wandering enemy
// drawn for a dungeon level, or the guardian of the deepest level with its
// escort. The strongest of them lends the wanderer its map figure; the
// entities themselves are made only when the battle starts.
class Encounter {
public:
    // Enemy types, in the order they join the battle.
    using Group = std::vector<int>;

    // The level whose guardian stands by the down stairs.
    static constexpr int guardianLevel = 5;

    // The first level's wanderer: two bats.
    Encounter();
    // Throws InvalidArgumentException for an empty group, an unknown type or
    // a level outside 1 to EnemyKind::maxDungeonLevel.
    Encounter(int dungeonLevel, Group types);

    // The groups a wanderer on the level may bring, each as likely as the
    // others; levels below the deepest one with a roster of its own take
    // that deepest roster. Throws InvalidArgumentException for a level
    // outside 1 to EnemyKind::maxDungeonLevel.
    static const std::vector<Group>& getRoster(int dungeonLevel);
    // A wanderer's encounter for the level: one draw from the source picks
    // the group, and none at all where the roster has a single group (the
    // first level), so that such a level keeps its random sequence.
    static Encounter draw(int dungeonLevel, RandomSource& random = GameRandom::get());
    // The warden with its escort, grown for the guardian's level; the warden
    // joins last, below its escort in the battle's column.
    static Encounter guardian();

    int getDungeonLevel() const;
    const Group& getTypes() const;
    bool isGuardian() const;
    // The type whose enemy grants the most experience on this level; the
    // first of them on a tie.
    int getStrongestType() const;
    // The wanderer's figure on the map: that of the strongest kind.
    const EnemyKind::MapFigure& getMapFigure() const;
    // What the whole group grants when beaten.
    int getExperienceReward() const;
    // Each type with how many of it come, in the order of first appearance:
    // for texts such as "two bats and a cave spider" (see EnemyKind::getNameKey).
    std::vector<std::pair<int, int>> countByType() const;
    // The enemies, each made by the enemy factory for the level and given the
    // enemies' team (1) before the next is made; the caller owns them.
    std::vector<std::unique_ptr<Entity>> createEnemies() const;

private:
    int dungeonLevel;
    Group types;
};
