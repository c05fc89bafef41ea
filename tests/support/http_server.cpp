#include "support/http_server.h"

#include <curl/curl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

#include "engine/core/frame_loop.h"

namespace testing_support {

LocalHttpServer::LocalHttpServer() {
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        std::string script = std::string(WENDRIX_TEST_FIXTURES) + "/http/server.py";
        execlp("python3", "python3", script.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    FILE* in = fdopen(out[0], "r");
    if (in && fscanf(in, "%d", &port_) != 1) port_ = 0;
    if (in) fclose(in);
}

LocalHttpServer::~LocalHttpServer() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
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
            return size * count;
        });
    if (curl_easy_perform(easy) != CURLE_OK) body.clear();
    curl_easy_cleanup(easy);
    return body;
}

int LocalHttpServer::Hits(const std::string& path) const {
    std::string text = Fetch("/hits" + path);
    return text.empty() ? -1 : std::stoi(text);
}

bool StepUntil(const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 200); ++i) {
        if (done()) return true;
        engine::Engine::Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

}  // namespace testing_support
