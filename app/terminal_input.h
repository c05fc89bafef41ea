// TerminalInput: the program's standard input as a stream buffer whose reading ends, as at the end
// of the input, once a quit signal has arrived, so that a front end waiting for a line is not held
// there. Made once for the process: the console's reader thread may still wait in it at exit.
#pragma once
#include <streambuf>

namespace app {

class TerminalInput : public std::streambuf {
  public:
    explicit TerminalInput(int fd) : fd_(fd) {}

  protected:
    int_type underflow() override;

  private:
    int fd_;
    char buffer_[4096];
};

}  // namespace app
