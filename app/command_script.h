// The commands of the console and script front ends, one per line:
//   tap N              tap the button or toggle numbered N in the last view
//   tap-at X Y         tap the screen point (design pixels, 750 x 1334 by default, origin at the
//                      bottom left)
//   drag X1 Y1 X2 Y2 [X3 Y3 ...]
//                      press at the first point, move through the others in order, release at the
//                      last: one stroke
//   back               the Android back key
//   open NAME          open the registered panel NAME on top (the settings: open SettingPanel)
//   wait SECONDS       let time pass
//   shot FILE          write a PNG picture of the screen to FILE
//   quit               end the program
// Blank lines and lines starting with '#' are skipped.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace app {

struct Command {
    enum class Kind { None, Tap, TapAt, Drag, Back, Wait, Quit, Help, Shot, Open };
    Kind kind = Kind::None;
    int index = 0;
    // The point of tap-at; the stroke of drag, two points or more.
    std::vector<engine::Vector2> points;
    float seconds = 0;
    // The file of shot, the panel name of open.
    std::string path;
};

// nullopt with `error` set for a line that is not a command; Kind::None for a blank or comment line.
std::optional<Command> ParseCommand(const std::string& line, std::string& error);
// The command list, with what tap-at's coordinates are on the current screen.
std::string CommandHelp();

}  // namespace app
