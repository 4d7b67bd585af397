#pragma once

// Settings for a game that draws off screen (headless replays, screenshots,
// the autoplayer, the frame benchmarks). Nothing paces such runs: they draw
// as fast as they can. With Mesa's software renderer drawing on a thread per
// core they were seen to grow to 2 to 2.5 GB resident; drawing on the calling
// thread, the same runs stay below 150 MB, and all their processor time is
// counted on the game's own thread.
class OffscreenDrawing {
public:
    // Asks the software renderer to draw on the calling thread, unless the
    // environment already says otherwise (LP_NUM_THREADS). Takes effect only
    // before the process's first graphics context.
    static void keepOnCallingThread();
};
