#include "support/shell.h"

#include <cstdio>
#include <cstdlib>

namespace testing_support {

std::string RunShell(const std::string& command, int* status) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        if (status) *status = -1;
        return out;
    }
    char buffer[4096];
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

}  // namespace testing_support
