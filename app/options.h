// The wendrix command line.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"

namespace app {

struct Options {
    std::optional<int> frames;  // run this many frames, then quit (headless)
    bool fast = false;          // virtual clock at 60 frames a second, no sleeping
    std::string dataDir;        // the persistent folder; empty: the default
    std::string assetsDir;      // the shipped package; empty: the default
    std::string logLevel = "info";
    std::string script;  // commands read from this file instead of the terminal
    bool demo = false;   // the demo scene instead of the game's first scene
    // A PNG of the screen after the start and every command goes to this folder (console, script).
    std::string screenshotDir;
    float screenshotScale = 1.0f;  // picture pixels a screen pixel
    // The local time the wall clock shows at start; it then runs with the frame clocks.
    std::optional<engine::DateTime> startTime;
    // The seed of the engine's random source; none: the source seeds itself from the wall clock.
    std::optional<int> seed;
    // Every call the outside-service stand-ins receive is written to this file, one JSON line each.
    std::string sdkLog;
    bool help = false;
};

// Parses argv; answers nullopt and writes the reason to `error` on a bad command line.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
const char* UsageText();

}  // namespace app
