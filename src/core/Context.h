#pragma once

class RunTape;

// What the screens reach beyond the scene stack and the party, handed down
// instead of looked up: every scene gets it as it is pushed, and hands on
// what its parts need. The application fills it; tests and tools use a
// GameContext of their own.
struct Context {
    // Keeps the run being played, to continue it later.
    RunTape& tape;
};
