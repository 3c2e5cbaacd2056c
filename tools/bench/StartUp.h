#pragma once

/// Seconds on the wall clock from starting a process to its first presented frame.
struct StartUp {
    /// Starts `carom`, on a finished profile, and `carom-empty-window` in turns, and keeps the best time of each.
    /// Without a display both draw off the screen. It throws a PlayFailure.
    static StartUp Measure();

    double game;
    double emptyWindow;
};
