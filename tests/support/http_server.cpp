/*
 * Starts the Python test server, talks to it with blocking curl requests, and offers a frame loop
 * for waiting on the engine's own work. A server that did not start leaves port 0, which running()
 * reports.
 */
#include "support/http_server.h"

#include <curl/curl.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/frame_loop.h"
#include "support/child_process.h"

namespace testing_support {

LocalHttpServer::LocalHttpServer() {
    ServerChild child = StartServerChild({"python3", std::string(WENDRIX_TEST_FIXTURES) + "/http/server.py"});
    pid_ = child.pid;
    port_ = child.port;
}

LocalHttpServer::~LocalHttpServer() {
    StopServerChild(pid_);
}

std::string LocalHttpServer::url() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

std::string LocalHttpServer::refusedUrl() const {
    return "http://127.0.0.2:" + std::to_string(port_);
}

std::string LocalHttpServer::Fetch(const std::string& path) const {
    return FetchAddress(url() + path);
}

std::string LocalHttpServer::FetchAddress(const std::string& address) {
    std::string body;
    CURL* easy = curl_easy_init();
    if (!easy) return body;
    curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, 5000L);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(
        easy, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t count, void* user) {
            static_cast<std::string*>(user)->append(data, size * count);
            // Any other count would make curl abort the transfer.
            return size * count;
        });
    // Drops a partly received body. An HTTP error status is no curl failure here, so its body is
    // returned.
    if (curl_easy_perform(easy) != CURLE_OK) body.clear();
    curl_easy_cleanup(easy);
    return body;
}

int LocalHttpServer::Hits(const std::string& path) const {
    // An empty answer gives -1, which tells a failed request from a count of 0.
    std::string text = Fetch("/hits" + path);
    return text.empty() ? -1 : std::stoi(text);
}

bool StepUntil(const std::function<bool()>& done, double seconds) {
    // 200 rounds of 5 ms make a second, so 10 seconds are 2000 rounds; the time the frames take
    // comes on top.
    for (int i = 0; i < static_cast<int>(seconds * 200); ++i) {
        if (done()) return true;
        engine::Engine::Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Looks once more, as the last frame may have finished the work.
    return done();
}

}  // namespace testing_support
