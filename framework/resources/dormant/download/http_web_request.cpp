/*
 * Runs an HTTP GET on a thread of its own with libcurl and hands the outcome to the caller through
 * callbacks. Request and response share one Transfer, guarded by its lock: BeginGetResponse copies
 * the request into it and starts Perform, OnHeader collects the headers and answers, and OnBody
 * fills the caller's buffer while a read is waiting. The caller sets the pace with BeginRead,
 * callback, EndRead and then BeginRead again, until EndRead returns 0 or throws. Close gives up
 * the body; Abort ends the whole request and silences its callbacks.
 */
#include "framework/resources/dormant/download/http_web_request.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "engine/io/secure_address.h"

namespace Velorn {

// What the client thread and the caller share for one request.
struct HttpWebResponse::Transfer {
    std::mutex lock;
    std::condition_variable changed;
    std::string url;
    int64_t rangeFrom = -1;
    std::vector<std::pair<std::string, std::string>> headers;
    bool keepAlive = true;
    // Made by BeginGetResponse and freed by Perform, which sets it to null under the lock so that
    // WakeAll never wakes a freed handle.
    CURLM* multi = nullptr;
    std::thread::id clientThread;
    // An abort suppresses callbacks that have not started yet, while closed only stops the reading
    // of the body.
    bool aborted = false;
    bool closed = false;
    bool inCallback = false;

    // Weak, so that a running transfer does not keep its request alive; if the request is gone,
    // Respond calls nobody.
    std::weak_ptr<HttpWebRequest> request;
    HttpWebRequest::AsyncCallback responseCallback;
    bool responded = false;
    std::string failure;
    std::shared_ptr<HttpWebResponse> response;
    int status = 0;
    std::string reason;
    int64_t contentLength = -1;
    std::unordered_map<std::string, std::string> responseHeaders;

    char* buffer = nullptr;
    size_t count = 0;
    HttpWebResponse::ReadCallback readCallback;
    bool readWanted = false;
    int lastRead = 0;
    std::string readError;
    bool bodyDone = false;
    bool endDelivered = false;
    // curl keeps a pointer to this array, so it lives in the transfer, which outlasts the easy
    // handle.
    char errorText[CURL_ERROR_SIZE] = {};

    // Wakes the client thread wherever it waits: in curl's poll, or for the caller's next read.
    void WakeAll() {
        if (multi) curl_multi_wakeup(multi);
        changed.notify_all();
    }
    // Runs a caller's callback without the lock, unless the request was aborted; Abort waits for
    // a callback that is running.
    void Call(std::unique_lock<std::mutex>& held, const std::function<void()>& callback) {
        // Tested under the same lock in which Abort sets it: a callback either sees the abort here
        // or has set inCallback before Abort looks.
        if (aborted || !callback) return;
        inCallback = true;
        held.unlock();
        callback();
        held.lock();
        inCallback = false;
        changed.notify_all();
    }
    // The response of the headers that arrived; `self` is this transfer.
    void MakeResponse(const std::shared_ptr<Transfer>& self) {
        // The response gets copies of the status and headers, so its getters need no lock and
        // later header lines do not change them.
        response = std::make_shared<HttpWebResponse>();
        response->m_StatusCode = status;
        response->m_StatusName = HttpWebResponse::StatusName(status);
        response->m_StatusDescription = reason;
        response->m_ContentLength = contentLength;
        response->m_Headers = responseHeaders;
        response->m_Transfer = self;
    }
    void Respond(std::unique_lock<std::mutex>& held) {
        // Set before the callback runs, because EndGetResponse, called from inside it, throws
        // while this is false.
        responded = true;
        std::shared_ptr<HttpWebRequest> owner = request.lock();
        HttpWebRequest::AsyncCallback callback = std::move(responseCallback);
        responseCallback = nullptr;
        if (owner && callback) Call(held, [&] { callback(owner); });
    }
    // Waits for the caller's next read; false when the body is no longer wanted.
    bool AwaitRead(std::unique_lock<std::mutex>& held) {
        // Blocks the client thread, and with it the transfer, until the caller acts. A caller that
        // stops reading must Close or Abort, or the thread stays here.
        changed.wait(held, [&] { return readWanted || aborted || closed; });
        return readWanted && !aborted && !closed;
    }
    void Deliver(std::unique_lock<std::mutex>& held, int bytes, std::string error) {
        lastRead = bytes;
        readError = std::move(error);
        // Cleared before the callback, which usually asks for the next read itself; BeginRead
        // throws while a read is still marked as waiting.
        readWanted = false;
        HttpWebResponse::ReadCallback callback = std::move(readCallback);
        readCallback = nullptr;
        Call(held, callback);
    }
};

namespace {

using Transfer = HttpWebResponse::Transfer;

std::string Lower(std::string text) {
    // The lambda takes unsigned char because tolower is undefined for the negative values a plain
    // char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The curl callbacks get the transfer as the shared pointer Perform holds.
Transfer* TransferOf(void* user) {
    return static_cast<std::shared_ptr<Transfer>*>(user)->get();
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    Transfer* t = TransferOf(user);
    size_t n = size * count;
    std::string line(data, n);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.pop_back();
    std::unique_lock held(t->lock);
    // A status line begins a new set of headers, so those of an interim answer such as 100 are
    // dropped. For "HTTP/1.1 206 Partial Content" the spaces are at 8 and 12, which gives status
    // 206 and reason "Partial Content"; without a second space the reason is empty.
    if (line.starts_with("HTTP/")) {
        size_t code = line.find(' ');
        size_t text = code == std::string::npos ? std::string::npos : line.find(' ', code + 1);
        t->status = code == std::string::npos ? 0 : std::atoi(line.c_str() + code + 1);
        t->reason = text == std::string::npos ? std::string() : line.substr(text + 1);
        t->contentLength = -1;
        t->responseHeaders.clear();
    } else if (size_t colon = line.find(':'); colon != std::string::npos) {
        std::string name = Lower(line.substr(0, colon));
        size_t value = line.find_first_not_of(" \t", colon + 1);
        // Names are stored in lower case for GetResponseHeader; when a name is repeated, its last
        // value stays.
        t->responseHeaders[name] = value == std::string::npos ? std::string() : line.substr(value);
        if (name == "content-length") t->contentLength = std::strtoll(line.c_str() + colon + 1, nullptr, 10);
    } else if (line.empty() && t->status >= 200 && !t->responded) {
        t->MakeResponse(*static_cast<std::shared_ptr<Transfer>*>(user));
        t->Respond(held);
    }
    // Any count other than n makes curl end the transfer with an error.
    return t->aborted ? 0 : n;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    Transfer* t = TransferOf(user);
    size_t total = size * count;
    std::unique_lock held(t->lock);
    // curl's data is valid only during this call, so all of it is handed over before returning.
    // With 10 bytes and reads of 4, the caller gets 4, 4 and 2, and the call waits for a new read
    // before each piece.
    for (size_t used = 0; used < total;) {
        if (!t->AwaitRead(held)) return 0;
        size_t piece = std::min(total - used, t->count);
        std::memcpy(t->buffer, data + used, piece);
        used += piece;
        t->Deliver(held, static_cast<int>(piece), {});
    }
    return total;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    Transfer* t = TransferOf(user);
    std::lock_guard held(t->lock);
    // A nonzero result makes curl stop, so an abort or a close also takes effect while no bytes
    // arrive.
    return t->aborted || t->closed ? 1 : 0;
}

// The transfer is taken by value: this copy keeps it alive after the request is gone, and its
// address is what the curl callbacks receive, so it must last until the easy handle is cleaned up.
void Perform(std::shared_ptr<Transfer> t) {
    CURL* easy = curl_easy_init();
    // Statuses such as 404 or 416 do not count as failures here; they arrive as ordinary
    // responses, and the caller must look at statusCode.
    curl_easy_setopt(easy, CURLOPT_URL, t->url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorText);
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, 204800L);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    // curl calls OnProgress only when this option is 0.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &t);
    // An offset of 500 becomes "500-", the bytes from 500 to the end; -1 sends no range, while 0
    // still sends "0-".
    std::string range = t->rangeFrom >= 0 ? std::to_string(t->rangeFrom) + "-" : std::string();
    if (!range.empty()) curl_easy_setopt(easy, CURLOPT_RANGE, range.c_str());
    curl_slist* headers = nullptr;
    if (!t->keepAlive) {
        curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
        headers = curl_slist_append(headers, "Connection: close");
    }
    for (const auto& [name, value] : t->headers)
        headers = curl_slist_append(headers, (name + ": " + value).c_str());
    if (headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    CURLM* multi = t->multi;
    curl_multi_add_handle(multi, easy);
    // Stands for the result when the loop is left by an abort, before curl has reported one.
    CURLcode code = CURLE_ABORTED_BY_CALLBACK;
    for (bool done = false; !done;) {
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            code = message->data.result;
            done = true;
        }
        if (done) break;
        {
            std::lock_guard held(t->lock);
            if (t->aborted) break;
        }
        // Waits up to a second for network activity; WakeAll cuts the wait short, and a wake-up
        // sent just before the poll is not lost.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    // curl uses the list without copying it, so it is freed only after the easy handle.
    curl_slist_free_all(headers);

    // The multi handle is freed under the lock because Abort and Close may be waking it from
    // another thread.
    std::unique_lock held(t->lock);
    curl_multi_cleanup(t->multi);
    t->multi = nullptr;
    std::string error;
    if (t->aborted) {
        error = "The request was aborted";
    } else if (code != CURLE_OK) {
        error = t->errorText[0] ? t->errorText : curl_easy_strerror(code);
    }
    // No final headers came, for example after a failed connection. The failure is stored first,
    // so that EndGetResponse throws it when the callback asks.
    if (!t->responded) {
        t->failure = error.empty() ? "No response" : error;
        t->Respond(held);
        return;
    }
    t->bodyDone = true;
    // The end of the body (or why it did not arrive) goes to the next read.
    if (!t->AwaitRead(held)) return;
    // Set before the delivery, so that a further BeginRead from the callback is refused instead of
    // waiting for a thread that is about to end.
    t->endDelivered = true;
    // Zero bytes with an empty error is the regular end. A connection cut before the announced
    // length was reached carries curl's error, so EndRead throws and the caller does not take a
    // partial file for a whole one.
    t->Deliver(held, 0, error);
}

void InitCurlOnce() {
    static std::once_flag once;
    // Requests may be created on several threads, and curl's global setup must run once before any
    // handle is made.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

std::string HttpWebResponse::StatusName(int code) {
    static const std::unordered_map<int, const char*> names = {
        {100, "Continue"},
        {101, "SwitchingProtocols"},
        {102, "Processing"},
        {103, "EarlyHints"},
        {200, "OK"},
        {201, "Created"},
        {202, "Accepted"},
        {203, "NonAuthoritativeInformation"},
        {204, "NoContent"},
        {205, "ResetContent"},
        {206, "PartialContent"},
        {207, "MultiStatus"},
        {208, "AlreadyReported"},
        {226, "IMUsed"},
        {300, "MultipleChoices"},
        {301, "MovedPermanently"},
        {302, "Found"},
        {303, "SeeOther"},
        {304, "NotModified"},
        {305, "UseProxy"},
        {307, "TemporaryRedirect"},
        {308, "PermanentRedirect"},
        {400, "BadRequest"},
        {401, "Unauthorized"},
        {402, "PaymentRequired"},
        {403, "Forbidden"},
        {404, "NotFound"},
        {405, "MethodNotAllowed"},
        {406, "NotAcceptable"},
        {407, "ProxyAuthenticationRequired"},
        {408, "RequestTimeout"},
        {409, "Conflict"},
        {410, "Gone"},
        {411, "LengthRequired"},
        {412, "PreconditionFailed"},
        {413, "RequestEntityTooLarge"},
        {414, "RequestUriTooLong"},
        {415, "UnsupportedMediaType"},
        {416, "RequestedRangeNotSatisfiable"},
        {417, "ExpectationFailed"},
        {421, "MisdirectedRequest"},
        {422, "UnprocessableEntity"},
        {423, "Locked"},
        {424, "FailedDependency"},
        {426, "UpgradeRequired"},
        {428, "PreconditionRequired"},
        {429, "TooManyRequests"},
        {431, "RequestHeaderFieldsTooLarge"},
        {451, "UnavailableForLegalReasons"},
        {500, "InternalServerError"},
        {501, "NotImplemented"},
        {502, "BadGateway"},
        {503, "ServiceUnavailable"},
        {504, "GatewayTimeout"},
        {505, "HttpVersionNotSupported"},
        {506, "VariantAlsoNegotiates"},
        {507, "InsufficientStorage"},
        {508, "LoopDetected"},
        {510, "NotExtended"},
        {511, "NetworkAuthenticationRequired"},
    };
    auto it = names.find(code);
    return it != names.end() ? it->second : std::to_string(code);
}

std::string HttpWebResponse::GetResponseHeader(const std::string& name) const {
    auto it = m_Headers.find(Lower(name));
    return it == m_Headers.end() ? std::string() : it->second;
}

void HttpWebResponse::BeginRead(char* buffer, int count, ReadCallback callback) {
    Transfer& t = *m_Transfer;
    std::lock_guard held(t.lock);
    if (t.closed) throw WebException("The response was closed");
    if (t.readWanted) throw engine::InvalidOperationException("A read is already waiting");
    if (t.endDelivered) throw engine::InvalidOperationException("The body has already ended");
    t.buffer = buffer;
    // At least one byte, since a read of 0 would look like the end of the body and a negative
    // count would turn into a huge size. The buffer therefore needs room for one byte even then.
    t.count = static_cast<size_t>(std::max(count, 1));
    t.readCallback = std::move(callback);
    t.readWanted = true;
    t.changed.notify_all();
}

int HttpWebResponse::EndRead() {
    Transfer& t = *m_Transfer;
    std::lock_guard held(t.lock);
    // The result is that of the latest delivery, so it must be fetched before the next BeginRead.
    if (!t.readError.empty()) throw WebException(t.readError);
    return t.lastRead;
}

void HttpWebResponse::Close() {
    Transfer& t = *m_Transfer;
    std::lock_guard held(t.lock);
    // Unlike Abort, this does not wait for a callback that is running.
    t.closed = true;
    t.WakeAll();
}

HttpWebRequest::HttpWebRequest(std::string url)
    : m_Url(std::move(url)), m_Transfer(std::make_shared<HttpWebResponse::Transfer>()) {}

std::shared_ptr<HttpWebRequest> HttpWebRequest::Create(const std::string& url) {
    if (!engine::SecureAddress::IsAllowed(url))
        throw engine::NotSupportedException("The address is not a secure one: " + url);
    InitCurlOnce();
    // The constructor is private, out of reach of make_shared. Shared ownership is required,
    // because BeginGetResponse takes a weak pointer to this request.
    return std::shared_ptr<HttpWebRequest>(new HttpWebRequest(url));
}

HttpWebRequest::~HttpWebRequest() {
    // Comes before the join, as the client thread may be waiting for a read that will never be
    // asked for.
    Abort();
    {
        // The response holds the transfer: the transfer lets go of it, or the two keep each other.
        std::lock_guard held(m_Transfer->lock);
        // This request still holds the transfer, so letting go of the response cannot destroy the
        // lock held here.
        m_Transfer->response.reset();
    }
    if (!m_Thread.joinable()) return;
    // The last holder may be one of this request's own callbacks.
    if (m_Thread.get_id() == std::this_thread::get_id())
        m_Thread.detach();
    else
        m_Thread.join();
}

void HttpWebRequest::BeginGetResponse(AsyncCallback callback) {
    Transfer& t = *m_Transfer;
    {
        std::lock_guard held(t.lock);
        if (m_Thread.joinable()) throw engine::InvalidOperationException("The request was already sent");
        // Copied at sending, so a range, header or keepAlive changed later has no effect on this
        // request.
        t.url = m_Url;
        t.rangeFrom = m_RangeFrom;
        t.headers = m_Headers;
        t.keepAlive = keepAlive;
        t.request = weak_from_this();
        t.responseCallback = std::move(callback);
        t.multi = curl_multi_init();
    }
    std::shared_ptr<Transfer> shared = m_Transfer;
    // The thread captures the transfer and not this request, which may be destroyed first.
    m_Thread = std::thread([shared] {
        {
            std::lock_guard held(shared->lock);
            shared->clientThread = std::this_thread::get_id();
        }
        Perform(shared);
    });
}

std::shared_ptr<HttpWebResponse> HttpWebRequest::EndGetResponse() {
    Transfer& t = *m_Transfer;
    std::lock_guard held(t.lock);
    if (!t.responded) throw engine::InvalidOperationException("The response has not arrived");
    if (!t.failure.empty()) throw WebException(t.failure);
    return t.response;
}

void HttpWebRequest::Abort() {
    Transfer& t = *m_Transfer;
    std::unique_lock held(t.lock);
    t.aborted = true;
    t.WakeAll();
    // From another thread this waits until a running callback returns, so the caller must not hold
    // a lock which that callback needs. From inside a callback it must not wait, as it would be
    // waiting for itself.
    if (t.clientThread != std::this_thread::get_id()) t.changed.wait(held, [&] { return !t.inCallback; });
}

}  // namespace Velorn
