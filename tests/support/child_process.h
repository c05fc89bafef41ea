// Test servers run as child processes that print the port they listen on as their first word.
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

namespace testing_support {

struct ServerChild {
    pid_t pid = -1;
    // 0 when the child could not be started or printed no number.
    int port = 0;
};

// Starts argv[0] (looked up on the PATH) with the arguments and reads the port it prints.
ServerChild StartServerChild(const std::vector<std::string>& argv);
// Ends the child (SIGTERM) and waits for it; nothing for pid -1.
void StopServerChild(pid_t pid);

}  // namespace testing_support
