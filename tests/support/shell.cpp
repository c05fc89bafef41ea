/*
 * Runs commands through popen and builds on that to start the program with a short script.
 */
#include "support/shell.h"

#include <sys/wait.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace testing_support {

std::string RunShell(const std::string& command, int* status) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        if (status) *status = -1;
        return out;
    }
    char buffer[4096];
    // Reads until the pipe ends, before pclose waits for the command; the counted append keeps
    // zero bytes in the output.
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    int rc = pclose(pipe);
    if (status) *status = rc;
    return out;
}

std::string WendrixProgram() {
    const char* build = std::getenv("WENDRIX_BUILD_DIR");
    return build ? std::string(build) + "/app/wendrix" : std::string();
}

bool TakeFirstGuide(const std::string& dataDir, std::string* out) {
    const std::string script = dataDir + "/first-guide.txt";
    std::ofstream(script) << "wait 1.5\ntap-at 375 392\nquit\n";
    int status = -1;
    std::string printed = RunShell(
        WendrixProgram() + " --script '" + script + "' --log-level none --data-dir '" + dataDir + "' 2>&1",
        &status);
    if (out) *out = printed;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace testing_support
