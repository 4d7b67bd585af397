#pragma once

#include "Canvas.h"

// 16 by 16 icons of the seven attributes shown on the equipment screen.
namespace art::icons {

Canvas health();
Canvas strength();
Canvas magic();
Canvas speed();
Canvas mana();
Canvas defense();
Canvas magicDefense();

} // namespace art::icons
