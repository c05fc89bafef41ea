// The test HTTP server (tests/fixtures/http/server.py) as a child process on 127.0.0.1 and a free
// port; stopped when the object goes.
#pragma once
#include <sys/types.h>

#include <functional>
#include <string>

namespace testing_support {

class LocalHttpServer {
  public:
    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    bool running() const { return port_ > 0; }
    // "http://127.0.0.1:<port>"
    std::string url() const;

  private:
    pid_t pid_ = -1;
    int port_ = 0;
};

// Runs frames until `done` answers true or about `seconds` of real time have passed.
bool StepUntil(const std::function<bool()>& done, double seconds = 10);

}  // namespace testing_support
