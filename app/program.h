// The whole program behind main(): the command line, the data folder lock, the start and the front
// end the options choose, and the quit. A test binary runs it in-process with content of its own.
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "app/boot.h"

namespace app {

// `args` without the program name; answers the exit status.
int RunProgram(const std::vector<std::string>& args, const StartContent& content, std::istream& in,
               std::ostream& out, std::ostream& err);

}  // namespace app
