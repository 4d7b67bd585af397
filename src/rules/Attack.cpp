/*
 * Stores one hit's values; without a type given, attackTypes stays empty.
 */
#include "rules/Attack.h"

Attack::Attack(int strength, bool physical) : strength(strength), physical(physical) {}

Attack::Attack(int strength, bool physical, BattleEnums::AttackType type)
    : strength(strength), attackTypes{type}, physical(physical) {}

Attack::~Attack() = default;
