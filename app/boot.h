// Start and stop of the program, shared by every front end.
#pragma once
#include <functional>
#include <string>

#include "app/options.h"

namespace app {

// What a start registers and the scene it asks for first (unless --demo asks for the demo).
struct StartContent {
    std::function<void()> registerContent;
    std::string firstScene;
};
// The game's.
StartContent GameContent();

// Applies the command line (folders, log level, clock, random seed), registers the content and asks
// for the first scene; the first frame builds it.
void Boot(const Options& options, const StartContent& content = GameContent());
// The wall clock: the system's, or a virtual one that runs with the frame clocks from a local start
// time: --start-time when given, a fixed time for a script (so that it prints the same on every
// run), the real time with --fast. Local time keeps the machine's offset at the start, but for a
// script, whose clock has none (so that it prints the same in every time zone).
void StartWallClock(const Options& options);
// One frame on the clock the options chose (virtual with --fast, real otherwise, at most at the
// target frame rate or 60 a second when none is set).
void RunFrame(const Options& options);
// One frame of 1/60 s on the virtual clock, once the other threads' work that later frames take up
// has ended (so that a run on the virtual clock does the same on a slow machine as on a fast one).
void StepVirtualFrame();
// Quit: the application hears it, every object is destroyed, the services' threads stop, the
// preferences are written.
void Shutdown();

}  // namespace app
