// SmtpClient: hands one ready mail to an SMTP server, as the platform's mail client does. The
// connection is always secured with STARTTLS before the login: a server that does not offer it,
// or whose certificate or host name does not check out, fails the send, and nothing (the password
// least of all) goes in the clear. SendAsync runs the transfer on a thread of its own and answers
// SendCompleted once, on the main thread, early in a later frame. A test reset (and the end of the
// program) cancels the transfers still running and drops their answers.
// Made and called on the main thread; the transfer keeps its own copy of what it needs.
#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct SmtpCompletion {
    bool cancelled = false;
    // Why the mail was not handed over; empty when it was (and when the send was cancelled).
    std::string error;
    bool failed() const { return !cancelled && !error.empty(); }
};

struct SmtpEnvelope {
    std::string from;
    std::vector<std::string> to;
    // The whole message (header and body), lines ended by CR LF.
    std::string message;
};

class SmtpClient {
  public:
    explicit SmtpClient(std::string host) : host(std::move(host)) {}
    ~SmtpClient();
    SmtpClient(const SmtpClient&) = delete;
    SmtpClient& operator=(const SmtpClient&) = delete;

    std::string host;
    int port = 25;
    std::string userName;
    std::string password;
    // A file of certificate authorities that replaces the system's for checking the server; empty:
    // the system's.
    std::string caFile;
    // The whole transfer, from connecting to the server's last answer.
    double timeoutSeconds = 100;
    std::function<void(const SmtpCompletion&)> SendCompleted;

    // Throws std::logic_error while an earlier send of this client is still running.
    void SendAsync(SmtpEnvelope envelope);
    // Ends the running send; its answer says it was cancelled. Nothing when none runs.
    void SendAsyncCancel();
    bool busy() const;

    struct Transfer;

  private:
    std::shared_ptr<Transfer> m_Transfer;
};

}  // namespace platform
