// A real nginx for tests: one process (no daemon, no workers) on 127.0.0.1 and a free port, with a
// configuration written for it and a temporary folder that it serves; started by the test (again
// after a stop, on the same port) and stopped when the object goes. Needs "nginx" on the PATH
// (WENDRIX_REQUIRE_TOOLS("nginx")).
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

namespace testing_support {

class NginxServer {
  public:
    NginxServer();
    ~NginxServer();
    NginxServer(const NginxServer&) = delete;
    NginxServer& operator=(const NginxServer&) = delete;

    // Starts nginx with `serverLines` (locations and the like) inside its server block; false when
    // it did not come up, with the reason in errorLog().
    bool Start(const std::string& serverLines = "");
    // Stops at once: transfers in progress are cut off.
    void Stop();
    bool running() const { return pid_ > 0; }

    // "http://127.0.0.1:<port>"
    std::string url() const;
    // The served folder.
    const std::string& root() const { return root_; }
    // Writes <root>/<relative>, folders made as needed.
    void Put(const std::string& relative, const std::string& bytes) const;
    // One line per request answered: the request line, the Range header in quotes ("-" without
    // one), the status and the body bytes sent.
    std::vector<std::string> AccessLog() const;
    std::string ErrorLog() const;

  private:
    std::string dir_;
    std::string root_;
    int port_ = 0;
    pid_t pid_ = -1;
};

}  // namespace testing_support
