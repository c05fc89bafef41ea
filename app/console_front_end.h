// The console and script front ends: they print what the screen shows (what a guide waits for, then
// CaptureCanvas, and under it the small games' worlds, WorldText, and the wooden-block board while
// that mode is loaded, AddWoodBoard) whenever it changes, say which address the program opens, and
// turn command lines into touches and keys. A command runs frames, and each frame whose screen
// differs from the last one printed prints it, so one command may print several screens in turn; a
// frame between commands does not print a screen on which only countdowns ticked. The script front
// end runs on the virtual clock, 60 frames a
// second, so that a script always prints the same; the console runs the frames it is given (the
// real clock) while it waits for the next line, or with --fast only the frames its commands take.
// With numbered screenshots, a picture of the screen follows the start and every command that can
// change it.
#pragma once
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/canvas_view.h"
#include "app/screenshots.h"

namespace app {

struct Command;

class ConsoleFrontEnd {
  public:
    // `frame` runs one frame; `echo` prints each command before its effects (scripts); `prompt`
    // prints "> " whenever the person may type (the terminal).
    ConsoleFrontEnd(std::ostream& out, std::function<void()> frame, bool echo, bool prompt,
                    Screenshots shots = {});

    // The first frame and the first view.
    void Start();
    // Runs one command line; answers what was wrong when it is not a command or names a button the
    // view does not show.
    std::optional<std::string> Execute(const std::string& line);
    // One frame while no command runs, then the view when it changed by more than a countdown's tick.
    void Frame();
    bool stopped() const;

  private:
    // One frame; `idle`: no command runs.
    void Step(bool idle = false);
    void Tap(engine::Vector2 point);
    void TapAt(engine::Vector2 point);
    // One stroke through the points in order, kDragSteps frames from each to the next.
    void Drag(const std::vector<engine::Vector2>& path);
    void Wait(float seconds);
    // Opens the registered panel of that short name on top; answers what was wrong.
    std::string Open(const std::string& panelName);
    // The command's effects; answers what was wrong, or nothing.
    std::string Run(const Command& command);
    void Print();
    void Prompt();
    void Say(const std::string& text);
    // A numbered picture after `what`; a failure is said and answered.
    std::string Shoot(const std::string& what);

    std::ostream& out_;
    std::function<void()> frame_;
    bool echo_;
    bool prompt_;
    CanvasSnapshot last_;
    // The text of the last view printed.
    std::optional<std::string> shown_;
    // The addresses the program opened that were said already.
    size_t urlsSaid_;
    // The last thing written is the prompt.
    bool atPrompt_ = false;
    bool quit_ = false;
    Screenshots shots_;
};

// Runs every line of `in` on the virtual clock. A line that fails is named on `err` as
// "wendrix: NAME:LINE: what was wrong", and the status is then 1 (0 when every line ran).
int RunScript(std::istream& in, std::ostream& out, std::ostream& err, const std::string& name,
              Screenshots shots = {});
// Reads lines of `in` and runs them; ends at "quit", at the end of the input or when the
// application quits. With `framesWhileIdle` frames go on while nobody types (the real clock);
// otherwise only the commands run frames.
int RunConsole(std::istream& in, std::ostream& out, std::function<void()> frame, bool framesWhileIdle,
               Screenshots shots = {});

}  // namespace app
