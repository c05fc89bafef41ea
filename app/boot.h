// Start and stop of the program, shared by every front end.
#pragma once
#include "app/options.h"

namespace app {

// Applies the command line (folders, log level, clock), registers the game's content and asks for
// the first scene; the first frame builds it.
void Boot(const Options& options);
// The wall clock: the system's, or a virtual one that runs with the frame clocks from a local start
// time: --start-time when given, a fixed time for a script (so that it prints the same on every
// run), the real time with --fast. Local time keeps the machine's offset at the start.
void StartWallClock(const Options& options);
// One frame on the clock the options chose (virtual with --fast, real otherwise, at most at the
// target frame rate or 60 a second when none is set).
void RunFrame(const Options& options);
// Quit: the application hears it, the preferences are written, every object is destroyed.
void Shutdown();

}  // namespace app
