#pragma once

#include "rules/BattleEnums.h"

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

#include <array>
#include <string>
#include <vector>

// What every enemy of one type shares: its numbers on the first dungeon level
// and how they grow deeper down, its skills, its pictures in battle and on the
// map, its name and the dungeon level it first appears on.
//
// Deeper down an enemy's attributes, its experience reward and the strength
// of its skills are its first-level numbers times 1 + growth × (level - 1),
// Speed with a growth of its own, each truncated; on level 1 it is exactly
// what the table says.
class EnemyKind {
public:
    enum Type { Bat = 0, Spider = 1, Sporeling = 2, Warden = 3 };

    // The deepest dungeon level enemies are made for.
    static constexpr int maxDungeonLevel = 99;

    // A skill of one effect from the effect catalogue, made for a strength
    // (at dungeon level 1) and a target kind.
    struct SkillRecipe {
        BattleEnums::Target target;
        int effectId;
        float strength;
    };

    // How the kind stands on the map: the rectangle of its texture that is
    // drawn, the box of its feet inside that rectangle (what collides and
    // touches the party), and where the rectangle's corner goes relative to
    // the top-left pixel of a cell for the feet to stand centred in it.
    struct MapFigure {
        int texture;
        sf::IntRect frame;
        sf::FloatRect feet;
        sf::Vector2f offsetInCell;
    };

    // Null for a type the game does not have.
    static const EnemyKind* find(int type);
    // Every kind, by type.
    static const std::vector<EnemyKind>& all();

    int type;
    // MaxHealth to Speed, in the order of Entity::setAttributes.
    std::array<int, 7> attributes;
    int experienceReward;
    float growth;
    float speedGrowth;
    int battleTexture;
    MapFigure mapFigure;
    // The first dungeon level whose wanderers bring it.
    int firstLevel;
    std::vector<SkillRecipe> skills;

    // 1 + growth × (level - 1), in single precision.
    float growthFactor(int dungeonLevel) const;
    int attributeAt(BattleEnums::Attribute attribute, int dungeonLevel) const;
    int experienceAt(int dungeonLevel) const;
    float skillStrengthAt(const SkillRecipe& skill, int dungeonLevel) const;
    // The text key of its name: "enemy." and the type for one, with
    // ".plural" appended for any other count ("two bats").
    std::string getNameKey(int count = 1) const;
};
