#include "app/quit_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>

namespace app {
namespace {

// Read and written from the handler: only lock-free atomics and a pipe are safe there.
std::atomic<int> g_received{0};
static_assert(std::atomic<int>::is_always_lock_free);
std::atomic<int> g_wakeRead{-1};
std::atomic<int> g_wakeWrite{-1};

extern "C" void OnQuitSignal(int signal) {
    const int savedErrno = errno;
    int none = 0;
    g_received.compare_exchange_strong(none, signal);
    const char byte = 1;
    // A full pipe already wakes its reader.
    [[maybe_unused]] ssize_t written = ::write(g_wakeWrite.load(), &byte, 1);
    errno = savedErrno;
}

}  // namespace

void QuitSignals::Install() {
    if (g_wakeWrite.load() >= 0) return;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
    g_wakeRead.store(fds[0]);
    g_wakeWrite.store(fds[1]);
    struct sigaction action = {};
    action.sa_handler = OnQuitSignal;
    // Other threads' calls go on undisturbed; the terminal reader waits on WakeFd instead.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&action.sa_mask, signal);
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

int QuitSignals::Received() {
    return g_received.load();
}

int QuitSignals::WakeFd() {
    return g_wakeRead.load();
}

}  // namespace app
