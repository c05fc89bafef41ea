// UrlFetch: HTTP(S) and local-file (file://) requests on one worker thread (libcurl), each answered
// once on the main thread, early in a later frame, through the main-thread queue. Server
// certificates and host names are always checked; every request has a time-out; redirects are
// followed (at most 5, to http or https only); a body larger than 64 MiB fails the request.
// A test reset drops the answers of requests made before it.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct UrlRequest {
    std::string url;
    // "GET", "PUT", "POST", ...; a non-empty body is sent with any method but GET.
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    double timeoutSeconds = 15;
};

struct UrlResponse {
    // A response arrived (any status; a local file that was read counts as status 200). False: the
    // request failed (no connection, time-out, unreadable file, refused certificate, ...).
    bool completed = false;
    long status = 0;
    // Why the request failed, or for a status of 400 and above the status line
    // ("HTTP/1.1 404 Not Found"); empty otherwise.
    std::string error;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
};

class UrlFetch {
  public:
    using Callback = std::function<void(const UrlResponse&)>;
    static constexpr size_t kMaxBody = 64u << 20;

    static void Send(UrlRequest request, Callback done);
};

}  // namespace engine
