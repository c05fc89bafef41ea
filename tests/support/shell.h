// Runs a shell command for a test and collects what it prints on standard output.
#pragma once
#include <string>

namespace testing_support {

// The command's standard output; `status` (when given) receives pclose's wait status.
std::string RunShell(const std::string& command, int* status = nullptr);
// The path of the built program (from WENDRIX_BUILD_DIR, which CTest sets), or empty.
std::string WendrixProgram();

}  // namespace testing_support
