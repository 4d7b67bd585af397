#pragma once

class GameSignals;
class KeyCapture;
class RunRecords;
class RunStory;
class RunTape;
class SettingsStore;

// What the screens reach beyond the scene stack and the party, handed down
// instead of looked up: every scene gets it as it is pushed, and hands on
// what its parts need (a menu its signals, say). The application fills it;
// tests and tools use a GameContext of their own.
struct Context {
    // The player's settings, which the options screen changes.
    SettingsStore& settings;
    KeyCapture& keyCapture;
    // The run being played: its time, depth, battles and, once ended, its record.
    RunStory& story;
    // Where ended runs go, and the records screen reads them.
    RunRecords& records;
    // Keeps the run being played, to continue it later.
    RunTape& tape;
    // What happens that a player notices; the sound layer listens.
    GameSignals& signals;
};
