// The console and script front ends: they print what the screen shows (CaptureCanvas) whenever it
// changes and turn command lines into touches and keys. The script front end runs on the virtual
// clock, 60 frames a second, so that a script always prints the same; the console runs the frames
// it is given (the real clock) while it waits for the next line.
#pragma once
#include <functional>
#include <iosfwd>
#include <string>

#include "app/canvas_view.h"

namespace app {

class ConsoleFrontEnd {
  public:
    // `frame` runs one frame; `echo` prints each command before its effects (scripts); `prompt`
    // prints "> " after each view (the terminal).
    ConsoleFrontEnd(std::ostream& out, std::function<void()> frame, bool echo, bool prompt);

    // The first frame and the first view.
    void Start();
    // Runs one command line; false once the program should stop.
    bool Execute(const std::string& line);
    // One frame, then the view when it changed.
    void Frame();
    bool stopped() const;

  private:
    void Tap(engine::Vector2 point);
    void Drag(engine::Vector2 from, engine::Vector2 to);
    void Wait(float seconds);
    void Print();

    std::ostream& out_;
    std::function<void()> frame_;
    bool echo_;
    bool prompt_;
    CanvasSnapshot last_;
    bool printed_ = false;
    bool quit_ = false;
};

// Runs every line of `in` on the virtual clock; answers the exit status.
int RunScript(std::istream& in, std::ostream& out);
// Reads lines of `in` while frames run; ends at "quit", at the end of the input or when the
// application quits.
int RunConsole(std::istream& in, std::ostream& out, std::function<void()> frame);

}  // namespace app
