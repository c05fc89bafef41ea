/*
 * Refills the buffer by waiting on the input and on the quit signals' pipe together, so either one
 * ends the wait.
 */
#include "app/terminal_input.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "app/quit_signals.h"

namespace app {

TerminalInput::int_type TerminalInput::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    for (;;) {
        pollfd fds[2] = {{fd_, POLLIN, 0}, {QuitSignals::WakeFd(), POLLIN, 0}};
        int ready = ::poll(fds, fds[1].fd >= 0 ? 2 : 1, -1);
        // Checked before the input is read: once a signal is in, typed text still waiting is left
        // unread, though characters already in the buffer are served above.
        if (QuitSignals::Received() != 0) return traits_type::eof();
        if (ready < 0) {
            if (errno == EINTR) continue;
            return traits_type::eof();
        }
        if (fds[0].revents == 0) continue;
        ssize_t got = ::read(fd_, buffer_, sizeof buffer_);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (got <= 0) return traits_type::eof();
        setg(buffer_, buffer_, buffer_ + got);
        return traits_type::to_int_type(*gptr());
    }
}

}  // namespace app
