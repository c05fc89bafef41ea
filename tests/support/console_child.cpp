/*
 * Runs the program as a spawned child, with its standard input on one end of a socket pair and
 * both its output streams in one file. Start comes first and once per object, since it overwrites
 * the pid and the socket. Each RunCommands call then sends text ending in a screenshot command and
 * polls for that picture as the acknowledgement. Kill and the destructor reap the child; the
 * socket stays open until the destructor.
 */
#include "support/console_child.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "engine/io/file_io.h"
#include "support/shell.h"

extern char** environ;

namespace testing_support {

bool ConsoleChild::Start(const std::string& dataDir) {
    dataDir_ = dataDir;
    // A socket rather than a pipe: a write to a program that died fails instead of ending the test.
    int pipeFds[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, pipeFds) != 0) return false;
    const std::string output = dataDir + ".console.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // These actions run in the child in the order added, so the descriptor is copied to standard
    // input before it is closed.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[0], STDIN_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    // Without this the child would hold the writing end of its own input and never see it end.
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // Comes after the open, because standard error copies whatever standard output is at that
    // moment.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<std::string> args = {WendrixProgram(), "--fast",     "--log-level",
                                     "error",          "--data-dir", dataDir};
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[0]);
    in_ = pipeFds[1];
    if (spawned != 0) pid_ = -1;
    return pid_ > 0;
}

bool ConsoleChild::RunCommands(const std::string& lines, double seconds) {
    // The console runs its lines one after another: once the picture of the last one is there, every
    // line before it has run.
    const std::string mark = dataDir_ + ".done-" + std::to_string(++commands_) + ".png";
    // `lines` must end in a newline: "tap 1" without one would run together with "shot".
    const std::string text = lines + "shot " + mark + "\n";
    for (size_t sent = 0; sent < text.size();) {
        ssize_t n = send(in_, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!std::filesystem::exists(mark)) {
        // Clearing the reaped pid keeps a later Kill from signalling a number the system may have
        // given to another process.
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            return false;
        }
        // A timeout leaves the child running, so the test can still read its output and kill it.
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

bool ConsoleChild::Kill() {
    if (pid_ <= 0) return false;
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

std::string ConsoleChild::Output() const {
    return engine::FileIo::ReadAll(dataDir_ + ".console.txt").value_or("");
}

ConsoleChild::~ConsoleChild() {
    Kill();
    if (in_ >= 0) close(in_);
}

}  // namespace testing_support
