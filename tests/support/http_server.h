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
    // The same server on another loopback address the download rule refuses:
    // "http://127.0.0.2:<port>".
    std::string refusedUrl() const;
    // A blocking GET of url() + path outside the engine (no frame runs); the body, or empty.
    std::string Fetch(const std::string& path) const;
    // The same for any address (no address rule applies).
    static std::string FetchAddress(const std::string& address);
    // How many requests `path` has had so far.
    int Hits(const std::string& path) const;
    // Lets "/trickle/<id>" send its next piece.
    void Release(const std::string& id) const { Fetch("/release/" + id); }

  private:
    pid_t pid_ = -1;
    int port_ = 0;
};

// Runs frames until `done` answers true or about `seconds` of real time have passed.
bool StepUntil(const std::function<bool()>& done, double seconds = 10);

}  // namespace testing_support
