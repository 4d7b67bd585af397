#pragma once

#include "Canvas.h"

// The menu panel with its cursor, and the equipment screen with its cursor.
namespace art::menus {

// The menu panel: its menu is as wide as the panel less 16 pixels and starts
// at the panel's top-left corner, two rows 79 pixels apart. The main menu's
// panel is the same, with room for five rows.
constexpr int MenuWidth = 352;
constexpr int MenuHeight = 208;
constexpr int MenuRow = 79;
constexpr int MainMenuRows = 5;

// Equipment screen: three member rows 104 pixels apart; the member cursor is
// drawn at (3, 3 + 104 * row).
constexpr int MemberRow = 104;
constexpr int MemberCursorWidth = 314;

Canvas menu();
Canvas mainMenu();
Canvas menuSelected();
Canvas equipmentMenu();
Canvas equipmentSelected();

} // namespace art::menus
