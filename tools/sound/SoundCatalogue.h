#pragma once

#include "Mix.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Every sound of Cave Crawl, written by cavecrawl-sound into assets/sound/ as
// mono 16-bit WAV at 22050 Hz. The game's sound layer loads them by these
// names:
//
//   menu-move.wav       the cursor moving in a menu
//   menu-confirm.wav    a menu choice confirmed
//   chest-open.wav      a chest opened on the map
//   stairs.wav          stairs taken, up or down
//   enemy-appears.wav   a wanderer coming into view
//   battle-start.wav    a battle beginning
//   hit-physical.wav    a hit of attack type 0, physical
//   hit-element1.wav    a hit of attack type 1 (sounds like fire)
//   hit-element2.wav    a hit of attack type 2 (ice)
//   hit-element3.wav    a hit of attack type 3 (lightning)
//   hit-element4.wav    a hit of attack type 4 (earth)
//   heal.wav            a fighter healed
//   fireball.wav        the fireball thrown
//   fighter-falls.wav   a fighter falling in battle
//   victory.wav         a battle won
//   defeat.wav          a battle lost
//   game-over.wav       the game-over picture
//   spider-cry.wav      a cave spider acting in battle
//   spider-falls.wav    a cave spider falling
//   sporeling-cry.wav   a sporeling acting in battle
//   sporeling-falls.wav a sporeling falling
//   warden-cry.wav      the stone warden, the deepest level's guardian, acting
//   warden-falls.wav    the stone warden falling
//   spring.wav          the recovery spring used: a watery chime
//   loot.wav            a piece of equipment left after a battle picked up
//   map-open.wav        the level's map unfolded: a paper rustle
//   map-close.wav       the level's map folded away
//   music-cave.wav      the loop for walking the caves
//   music-battle.wav    the loop for battles
//
// Effects peak at -3 dBFS, start and end at zero, and last 0.05 to 1.5 s.
// The music loops peak at -6 dBFS, to leave the effects room over them, last
// 8 to 16 s, and are meant to be played with looping on: their last sample
// leads into their first.
namespace sound {

enum class SoundKind { Effect, MusicLoop };

struct CatalogueEntry {
    std::string file;
    SoundKind kind;
    std::function<Mix()> make;
};

// In the order above.
const std::vector<CatalogueEntry>& soundCatalogue();

double peakDecibelsOf(SoundKind kind);

struct RenderedSound {
    std::string file;
    SoundKind kind;
    std::vector<std::int16_t> samples;
};

// Makes every sound and checks it (see problemsWith); throws std::logic_error
// naming the first sound that fails.
std::vector<RenderedSound> renderSounds();

// What is wrong with a finished sound of the kind, line by line; empty when
// nothing is. An effect must be of a sensible length, start and end at zero
// and have died away before its last few milliseconds are faded (otherwise it
// was cut off); a loop must not jump at its seam more than its neighbourhood
// does; both must peak at their level.
std::string problemsWith(const std::vector<std::int16_t>& samples, SoundKind kind);

} // namespace sound
