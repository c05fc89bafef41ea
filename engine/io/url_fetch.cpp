/*
 * Runs URL requests on one background thread with curl's multi interface and hands the answers to
 * the main-thread queue. Send wraps a request in a Job and queues it; the worker's loop turns it
 * into a curl transfer in Add, the callbacks fill the Job while curl runs, and Finish turns curl's
 * result into the response that Answer posts. The thread starts with the first request. A
 * generation number, raised by a reset hook, marks older answers as stale.
 */
#include "engine/io/url_fetch.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/main_thread_queue.h"
#include "engine/core/reset_hooks.h"
#include "engine/io/secure_address.h"

namespace engine {
namespace {

// One request with its answer. A unique_ptr owns it in the queue; Add then leaves it to the curl
// handle's private pointer, and Finish or the end of Loop takes it back. curl holds raw pointers
// into it (errorText, the body, the header list), so it must not move or die before the handle is
// cleaned up.
struct Job {
    UrlRequest request;
    UrlFetch::Callback done;
    std::shared_ptr<UrlFetch::Control> control;
    uint64_t generation = 0;
    UrlResponse response;
    std::string statusLine;
    curl_slist* headerList = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};
    bool tooLarge = false;
    CURL* easy = nullptr;
    // The address of a redirect the address rule refused.
    std::string refusedRedirect;
};

// Connect time-out when the request sets none shorter.
constexpr long kConnectTimeoutMs = 15000;

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* job = static_cast<Job*>(user);
    size_t n = size * count;
    // A body of exactly kMaxBody passes, one byte more does not. Taking fewer bytes than offered
    // makes curl fail the transfer, and tooLarge tells Finish why.
    if (job->response.body.size() + n > UrlFetch::kMaxBody) {
        job->tooLarge = true;
        return 0;
    }
    job->response.body.append(data, n);
    return n;
}

// Gets one header line per call. "Content-Type: text/plain" becomes the pair "Content-Type" and
// "text/plain"; a name with nothing after the colon gets an empty value, repeated names stay
// separate entries, and the blank line that ends the headers has no colon and is skipped.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* job = static_cast<Job*>(user);
    size_t n = size * count;
    std::string line(data, n);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.pop_back();
    if (line.starts_with("HTTP/")) {
        // A new response (after a redirect or an interim answer) starts over.
        job->statusLine = line;
        job->response.headers.clear();
    } else if (size_t colon = line.find(':'); colon != std::string::npos) {
        size_t start = line.find_first_not_of(' ', colon + 1);
        job->response.headers.emplace_back(line.substr(0, colon),
                                           start == std::string::npos ? std::string() : line.substr(start));
    }
    return n;
}

// Installed only when the job has a control, which it uses unchecked. A non-zero return makes curl
// abort the transfer, which then still passes through Finish as a failure. Relaxed order is enough
// because no other data is published through these values.
int OnProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* job = static_cast<Job*>(user);
    job->control->total.store(total, std::memory_order_relaxed);
    job->control->received.store(now, std::memory_order_relaxed);
    return job->control->abandon.load(std::memory_order_relaxed) ? 1 : 0;
}

// Runs before every request is sent, the first one and each one a redirect leads to, with the
// address curl is about to ask.
int OnBeforeRequest(void* user, char*, char*, int, int) {
    auto* job = static_cast<Job*>(user);
    char* url = nullptr;
    curl_easy_getinfo(job->easy, CURLINFO_EFFECTIVE_URL, &url);
    if (url && SecureAddress::IsAllowed(url)) return CURL_PREREQFUNC_OK;
    // Kept for Finish, since curl itself only reports that a callback aborted the request.
    job->refusedRedirect = url ? url : "";
    return CURL_PREREQFUNC_ABORT;
}

// Plain HTTP may only ask this machine's loopback, and a proxy (http_proxy, all_proxy) would carry
// the request off the machine in the clear, where it can be read and changed: the loopback hosts
// are never proxied. The hosts the environment's no_proxy names stay unproxied too, since the list
// set here replaces it; a proxy for HTTPS carries an end-to-end checked connection and stays.
std::string NoProxyHosts() {
    const char* given = std::getenv("no_proxy");
    if (!given) given = std::getenv("NO_PROXY");
    // curl reads "*" (no proxy at all) only as the whole list.
    if (given && std::string_view(given) == "*") return given;
    std::string hosts;
    for (std::string_view host : SecureAddress::kLoopbackHosts) {
        // The address form "[::1]" goes into the list as "::1". With no_proxy set to "intra", the
        // list is the three loopback hosts followed by "intra".
        if (host.starts_with('[')) host = host.substr(1, host.size() - 2);
        hosts.append(hosts.empty() ? "" : ",").append(host);
    }
    if (given && *given) hosts.append(",").append(given);
    return hosts;
}

// Owns the thread and the multi handle. While the thread runs, it alone touches the easy handles
// and m_Active; other threads pass jobs through m_Incoming under m_Lock and otherwise call only
// curl_multi_wakeup, which curl allows from any thread.
class Worker {
  public:
    ~Worker() { Stop(); }

    void Send(std::unique_ptr<Job> job) {
        {
            std::lock_guard guard(m_Lock);
            if (!m_Thread.joinable()) Start();
            // Stamped when sent, not when answered, so a reset in between makes the job stale.
            job->generation = m_Generation.load();
            m_Incoming.push_back(std::move(job));
        }
        curl_multi_wakeup(m_Multi);
    }

    void NewGeneration() { ++m_Generation; }
    uint64_t generation() const { return m_Generation.load(); }

  private:
    void Start() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_Multi = curl_multi_init();
        m_Thread = std::thread([this] { Loop(); });
    }

    void Stop() {
        {
            std::lock_guard guard(m_Lock);
            if (!m_Thread.joinable()) return;
            m_Stop = true;
        }
        curl_multi_wakeup(m_Multi);
        // The join must come before the cleanup: Loop removes its remaining handles from m_Multi
        // on the way out. Jobs still in m_Incoming have no curl handle and go with the queue,
        // their callbacks uncalled.
        m_Thread.join();
        curl_multi_cleanup(m_Multi);
        curl_global_cleanup();
    }

    // Runs on the worker thread. A refused address is answered like any other failure, before a
    // curl handle exists.
    void Add(std::unique_ptr<Job> job) {
        const UrlRequest& r = job->request;
        if (!SecureAddress::IsAllowed(r.url)) {
            job->response.error = "not a secure address: " + r.url;
            Answer(std::move(job));
            return;
        }
        CURL* easy = curl_easy_init();
        Job* raw = job.get();
        raw->easy = easy;
        curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, raw);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, raw->errorText);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, raw);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, raw);
        // Keeps curl from using signals for its time-outs, which would affect the whole
        // multi-threaded process.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        if (raw->control) {
            curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
            curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
            curl_easy_setopt(easy, CURLOPT_XFERINFODATA, raw);
        }
        curl_easy_setopt(easy, CURLOPT_NOPROXY, NoProxyHosts().c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        // A redirect must not lead where the first address could not have gone.
        curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, OnBeforeRequest);
        curl_easy_setopt(easy, CURLOPT_PREREQDATA, raw);
        // Certificate and host-name checks are never turned off.
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // Seconds to milliseconds, 2.5 giving 2500. A tiny positive value is raised to 1, because
        // curl takes 0 as no limit.
        long timeout = r.timeoutSeconds > 0 ? std::max(1L, std::lround(r.timeoutSeconds * 1000)) : 0;
        if (timeout > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeout);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                         timeout > 0 ? std::min(timeout, kConnectTimeoutMs) : kConnectTimeoutMs);
        // A slow transfer that keeps making progress goes on; one that stalls fails.
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        // At least 1, since 0 would turn the stall check off; 0.4 rounds to 0 and becomes 1.
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, std::max(1L, std::lround(r.stallSeconds)));
        if (r.method != "GET") {
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, r.method.c_str());
            // curl keeps this pointer and does not copy the body, so the request must stay
            // unchanged until Finish. The explicit size lets the body contain zero bytes.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body.data());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
        }
        for (auto& [name, value] : r.headers)
            raw->headerList = curl_slist_append(raw->headerList, (name + ": " + value).c_str());
        if (raw->headerList) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, raw->headerList);
        curl_multi_add_handle(m_Multi, easy);
        m_Active.push_back(easy);
        // From here the handle's private pointer is the only owner.
        job.release();
    }

    void Finish(CURL* easy, CURLcode code) {
        Job* raw = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &raw);
        std::unique_ptr<Job> job(raw);
        curl_multi_remove_handle(m_Multi, easy);
        std::erase(m_Active, easy);
        UrlResponse& response = job->response;
        if (code == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            response.completed = true;
            response.status = status == 0 && job->request.url.starts_with("file:") ? 200 : status;
            if (response.status >= 400)
                response.error =
                    job->statusLine.empty() ? "HTTP " + std::to_string(response.status) : job->statusLine;
        } else {
            // A partial body is dropped. The job's own reasons come before curl's text, which
            // would only speak of a failed write or an aborted callback.
            response.completed = false;
            response.body.clear();
            response.error =
                job->tooLarge ? "the response is too large"
                : !job->refusedRedirect.empty()
                    ? "redirected to an address that is not a secure one: " + job->refusedRedirect
                : job->errorText[0] ? job->errorText
                                    : curl_easy_strerror(code);
        }
        curl_easy_cleanup(easy);
        // Freed after the handle that used it.
        curl_slist_free_all(job->headerList);
        job->headerList = nullptr;
        job->easy = nullptr;
        Answer(std::move(job));
    }

    void Answer(std::unique_ptr<Job> job) {
        std::shared_ptr<Job> shared(std::move(job));
        MainThreadQueue::Post([this, shared] {
            // Checked at delivery on the main thread, so a reset also silences an answer already
            // waiting in the queue.
            if (shared->generation == generation() && shared->done) shared->done(shared->response);
        });
    }

    void Loop() {
        while (true) {
            std::deque<std::unique_ptr<Job>> incoming;
            {
                std::lock_guard guard(m_Lock);
                if (m_Stop) break;
                // Swapped out so that Add runs without the lock and senders are not held up.
                incoming.swap(m_Incoming);
            }
            for (auto& job : incoming)
                Add(std::move(job));
            int running = 0;
            curl_multi_perform(m_Multi, &running);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(m_Multi, &left)) {
                if (msg->msg == CURLMSG_DONE) Finish(msg->easy_handle, msg->data.result);
            }
            // Sleeps up to a second unless a socket or a wakeup ends it sooner. A wakeup sent
            // before the poll begins is remembered, so a job queued after the swap does not wait.
            curl_multi_poll(m_Multi, nullptr, 0, 1000, nullptr);
        }
        // Stopping: transfers still running are abandoned.
        for (CURL* easy : m_Active) {
            Job* raw = nullptr;
            curl_easy_getinfo(easy, CURLINFO_PRIVATE, &raw);
            curl_multi_remove_handle(m_Multi, easy);
            curl_easy_cleanup(easy);
            if (raw) curl_slist_free_all(raw->headerList);
            delete raw;
        }
        m_Active.clear();
    }

    std::mutex m_Lock;
    std::deque<std::unique_ptr<Job>> m_Incoming;
    std::thread m_Thread;
    CURLM* m_Multi = nullptr;
    bool m_Stop = false;
    std::atomic<uint64_t> m_Generation{0};
    std::vector<CURL*> m_Active;
};

Worker& TheWorker() {
    static Worker worker;
    static bool hooked = [] {
        ResetHooks::AddPersistent([] { TheWorker().NewGeneration(); });
        return true;
    }();
    (void)hooked;
    return worker;
}

// Works on bytes, so a two-byte UTF-8 letter becomes two escapes and a space becomes "%20". The
// unsigned type keeps c >> 4 within 0..15 for bytes above 127.
std::string PercentEncode(std::string_view text, bool keepSlashes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '.' || c == '_' || c == '~' || (keepSlashes && c == '/');
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace

std::string UrlFetch::FileUrl(std::string_view path) {
    return "file://" + PercentEncode(path, true);
}

std::string UrlFetch::EscapePathSegment(std::string_view segment) {
    // Dots are unreserved, but a segment that is only dots would climb the path.
    if (segment == ".") return "%2E";
    if (segment == "..") return "%2E%2E";
    return PercentEncode(segment, false);
}

void UrlFetch::Send(UrlRequest request, Callback done) {
    Send(std::move(request), std::move(done), nullptr);
}

void UrlFetch::Send(UrlRequest request, Callback done, std::shared_ptr<Control> control) {
    auto job = std::make_unique<Job>();
    job->request = std::move(request);
    job->done = std::move(done);
    job->control = std::move(control);
    TheWorker().Send(std::move(job));
}

}  // namespace engine
