#pragma once

// The six key actions, by index into the key binding table of Configuration.
enum class KeyAction { Up = 0, Down = 1, Right = 2, Left = 3, Confirm = 4, Cancel = 5 };
