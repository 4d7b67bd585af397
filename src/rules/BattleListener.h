#pragma once

#include "rules/BattleEvents.h"

// Hears what happens in a battle (BattleModel::addListener).
class BattleListener {
public:
    virtual ~BattleListener();

    // Called once per event, as it happens; see BattleEvents.
    virtual void onBattleEvent(const BattleEvent& event) = 0;
};
