#pragma once

// The plain integer enumerations of the battle code.
namespace BattleEnums {

enum Attribute {
    MaxHealth = 0,
    MaxMana = 1,
    Strength = 2,
    Magic = 3,
    Defense = 4,
    MagicDefense = 5,
    Speed = 6,
};

enum AttackType {
    Physical = 0,
    Element1 = 1,
    Element2 = 2,
    Element3 = 3,
    Element4 = 4,
};

// What a skill aims at.
enum Target {
    SingleAlly = 0,
    SingleEnemy = 1,
    AllAllies = 2,
    AllEnemies = 3,
    Self = 4,
    NoTarget = 5,
    Everyone = 6,
};

// The categories under which the skill generator picks effect kinds.
enum EffectType {
    Damage = 0,
    Heal = 1,
    Weaken = 2,
    Strengthen = 3,
    StrengthenDefense = 4,
    StrengthenPhysical = 5,
    StrengthenMagic = 6,
    WeakenDefense = 7,
    WeakenPhysical = 8,
    WeakenMagic = 9,
};

} // namespace BattleEnums
