#include "support/child_process.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace testing_support {

ServerChild StartServerChild(const std::vector<std::string>& argv) {
    ServerChild child;
    int out[2];
    if (argv.empty() || pipe(out) != 0) return child;
    std::vector<std::string> args = argv;
    std::vector<char*> raw;
    for (std::string& a : args)
        raw.push_back(a.data());
    raw.push_back(nullptr);
    child.pid = fork();
    if (child.pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execvp(raw[0], raw.data());
        _exit(127);
    }
    close(out[1]);
    FILE* in = fdopen(out[0], "r");
    if (in && fscanf(in, "%d", &child.port) != 1) child.port = 0;
    if (in) fclose(in);
    return child;
}

void StopServerChild(pid_t pid) {
    if (pid <= 0) return;
    // A forked copy of the test program (a death test's child running the static destructors at
    // its exit) holds the same number but the server is not its child: it must leave it running
    // for the tests still to come in the parent.
    if (waitpid(pid, nullptr, WNOHANG) != 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

}  // namespace testing_support
