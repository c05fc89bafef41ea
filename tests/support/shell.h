// Runs a shell command for a test and collects what it prints on standard output.
#pragma once
#include <string>

namespace testing_support {

// The command's standard output; `status` (when given) receives pclose's wait status.
std::string RunShell(const std::string& command, int* status = nullptr);
// The path of the built program (from WENDRIX_BUILD_DIR, which CTest sets), or empty.
std::string WendrixProgram();
// A first run of the program on `dataDir` in which the new player takes the first guide's tap (the
// first answer of chat level 1, around (375, 300) on the 750 x 1334 screen) and quits, so that a
// later run plays freely. False with the run's output in `out` when the run failed.
bool TakeFirstGuide(const std::string& dataDir, std::string* out = nullptr);

}  // namespace testing_support
