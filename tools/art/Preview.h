#pragma once

#include <string>

namespace art {

// Writes mock-ups of the game's screens built from the generated pictures at
// 1x, to judge them in place: a dungeon view dressed with the map filling
// rules, a battle, the main menu, the game menu over the dungeon and the
// equipment screen. Text is only hinted at with the pixel alphabet.
void writePreviews(const std::string& directory);

} // namespace art
