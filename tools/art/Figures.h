#pragma once

#include "Canvas.h"

// The figures: the map figure, the battle figures and the battle effects.
namespace art::figures {

// The map figure lies in this rectangle of "skeleton-large.png"; its feet
// stand in the 16 by 16 square at (8, 22) inside it.
constexpr int MapFigureLeft = 15;
constexpr int MapFigureTop = 13;
constexpr int MapFigureWidth = 32;
constexpr int MapFigureHeight = 36;

// Both battle figures share one size: an enemy keeps the rectangle of the
// default figure when its picture changes.
constexpr int BattleFigureSize = 48;

// The guardian of the deepest level is drawn larger, in battle and on the
// map. Its map figure lies in this rectangle of "map-warden.png"; its feet
// stand in the 32 by 16 box at (8, 42) inside it.
constexpr int GuardianFigureSize = 80;
constexpr int GuardianMapLeft = 8;
constexpr int GuardianMapTop = 2;
constexpr int GuardianMapWidth = 48;
constexpr int GuardianMapHeight = 60;

// The party on the map (MapParty.cpp), and "walk-party.png": it walking (see
// SheetLayouts.h).
Canvas mapFigure();
Canvas partyWalk();
Canvas rogue();
// "fighter-rogue.png": rogue() breathing, then hit (see SheetLayouts.h).
Canvas rogueFighter();
// The second party member (Mage.cpp), the same size, facing right too.
Canvas mage();
Canvas mageFighter();
Canvas bat();
// "fighter-bat.png": bat() beating its wings, then hit.
Canvas batFighter();
// The bat on the map, hovering in the figure's rectangle of a 64 by 64
// picture, and flying in the four directions.
Canvas batMapFigure();
Canvas batWalk();
Canvas target();
Canvas fireball();

// The deeper levels' enemies (Spider.cpp, Sporeling.cpp, Warden.cpp), in
// battle facing left like the bat, and on the map seen from the front like
// the map figure, in the same rectangle of a 64 by 64 picture; each also
// idle and hit in a fighter's strip, and walking. Each keeps a colour family
// of its own, away from the party's greens and leathers and the bats'
// purples.
Canvas spider();
Canvas spiderFighter();
Canvas spiderMapFigure();
Canvas spiderWalk();
Canvas sporeling();
Canvas sporelingFighter();
Canvas sporelingMapFigure();
Canvas sporelingWalk();
// The guardian: a golem of rock with a molten core.
Canvas warden();
Canvas wardenFighter();
Canvas wardenMapFigure();
Canvas wardenWalk();

} // namespace art::figures
