// The real program as a child process at its console on the virtual clock (`--fast`: frames run
// only while a command runs), fed commands through a pipe and killed mid-run by a test that checks
// what it left on disk. Its console output, and the pictures that mark the commands done, go to
// files beside its data folder ("DIR.console.txt", "DIR.done-N.png").
#pragma once
#include <sys/types.h>

#include <string>

namespace testing_support {

class ConsoleChild {
  public:
    // Starts the program on `dataDir` with `--fast --log-level error`; false when it cannot start.
    bool Start(const std::string& dataDir);
    // Sends the command lines and waits until the program has run every one of them (a picture the
    // program takes after them appears), at most `seconds`; false when it did not get there.
    bool RunCommands(const std::string& lines, double seconds = 120);
    // Kills the program with SIGKILL and waits for it; true when the signal ended it (false when it
    // had ended already).
    bool Kill();
    // What the program printed so far.
    std::string Output() const;
    ~ConsoleChild();

  private:
    pid_t pid_ = -1;
    int in_ = -1;
    int commands_ = 0;
    std::string dataDir_;
};

}  // namespace testing_support
