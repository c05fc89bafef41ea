// Start and stop of the program, shared by every front end.
#pragma once
#include "app/options.h"

namespace app {

// Applies the command line (folders, log level, clock), registers the game's content and asks for
// the first scene; the first frame builds it.
void Boot(const Options& options);
// One frame on the clock the options chose (virtual with --fast, real otherwise).
void RunFrame(const Options& options);
// Quit: the application hears it, the preferences are written, every object is destroyed.
void Shutdown();

}  // namespace app
