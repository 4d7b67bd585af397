#pragma once

#include <string>

namespace art {

// Writes mock-ups of the game's screens built from the generated pictures at
// 1x, to judge them in place: a dungeon view dressed with the map filling
// rules (with a spring, full and dry), a battle (the rogue and the mage
// against bats), the main menu, the game menu over the dungeon, the
// equipment screen, and the same with the item icons in its list and on its
// cards. Text is only hinted at with the pixel alphabet.
void writePreviews(const std::string& directory);

} // namespace art
