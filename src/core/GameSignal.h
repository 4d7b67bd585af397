#pragma once

// Moments of the game outside battles that a player notices, announced by
// the parts where they happen (GameSignals::announce) to whoever listens:
// the sound layer plays them. A battle tells its own events to its listeners.
enum class GameSignal {
    // A menu's cursor moved to another option.
    MenuMoved,
    // A menu ran an enabled option.
    MenuConfirmed,
    // A chest gave its item.
    ChestOpened,
    // The party took stairs to another level.
    StairsTaken,
    // A wanderer came into view on the map.
    WandererAppeared,
    // A battle was pushed.
    BattleBegan,
    // The game-over picture was pushed.
    GameOver,
    // The party left the caves: the victory picture was pushed.
    RunWon
};
