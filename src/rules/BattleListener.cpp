/*
 * Gives the listener interface its destructor, out of line, in one place.
 */
#include "rules/BattleListener.h"

BattleListener::~BattleListener() = default;
