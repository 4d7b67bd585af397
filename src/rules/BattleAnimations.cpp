/*
 * Gives the interface its out-of-line destructor; the playing is left to implementing classes.
 */
#include "rules/BattleAnimations.h"

BattleAnimations::~BattleAnimations() = default;
