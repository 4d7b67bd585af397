#pragma once

#include "Mix.h"

// The game's one-shot sounds, each a recipe of voices in a mix. They are made
// at full strength; the catalogue scales each to the same peak.
namespace sound::effects {

// MenuEffects.cpp
Mix menuMove();
Mix menuConfirm();

// MapEffects.cpp
Mix chestOpen();
Mix stairs();
Mix enemyAppears();
Mix battleStart();
// The recovery spring used, and the level's map shown and put away.
Mix spring();
Mix mapOpen();
Mix mapClose();

// BattleEffects.cpp: a hit by attack type (physical, then the four
// elements, which sound like fire, ice, lightning and earth), the skills'
// sounds and a fighter falling.
Mix hitPhysical();
Mix hitElement1();
Mix hitElement2();
Mix hitElement3();
Mix hitElement4();
Mix heal();
Mix fireball();
Mix fighterFalls();

// EnemyEffects.cpp: the deeper levels' enemies, a cry when each acts and a
// sound of its own when it falls.
Mix spiderCry();
Mix spiderFalls();
Mix sporelingCry();
Mix sporelingFalls();
Mix wardenCry();
Mix wardenFalls();

// OutcomeEffects.cpp
Mix victory();
Mix defeat();
Mix gameOver();
// A piece of equipment left after a battle picked up.
Mix loot();

} // namespace sound::effects
