// UrlFetch: HTTP(S) and local-file (file://) requests on one worker thread (libcurl), each answered
// once on the main thread, early in a later frame, through the main-thread queue. Only addresses
// SecureAddress allows are asked, the first one and every one a redirect leads to (at most 5
// redirects, to http or https only); server certificates and host names are always checked; a
// request fails when it stalls, and when it outlasts its time-out; a body larger than 64 MiB fails
// the request. A test reset drops the answers of requests made before it.
// UrlFetchOperation is the same request as an object that its owner polls each frame (progress,
// done, answer) instead of being called back, and may abandon.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Texture;
class AudioClip;

struct UrlRequest {
    std::string url;
    // "GET", "PUT", "POST", ...; a non-empty body is sent with any method but GET.
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // The whole request, from connecting to the last byte; 0: no limit.
    double timeoutSeconds = 15;
    // The request fails when less than one byte a second arrives for this long (the rate is
    // averaged over the last few seconds, so a stall after a burst is seen that much later).
    double stallSeconds = 30;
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

    // Shared between a polled operation and the worker: bytes so far, the announced length and
    // the request to abandon the transfer.
    struct Control {
        std::atomic<int64_t> received{0};
        // 0 while unknown.
        std::atomic<int64_t> total{0};
        std::atomic<bool> abandon{false};
    };
    static void Send(UrlRequest request, Callback done, std::shared_ptr<Control> control);

    // The "file://" address of a local path, every character that would change the address's
    // meaning ("#", "?", "%", spaces, ...) percent-encoded.
    static std::string FileUrl(std::string_view path);
    // One segment of an address's path, every character but the unreserved ones (letters, digits,
    // "-", ".", "_", "~") percent-encoded, so that "/", "?", "#" and ".." inside it stay data.
    static std::string EscapePathSegment(std::string_view segment);
};

// A fetch its owner polls. It becomes done (on the main thread, in a later frame) when the answer
// arrived or the request failed; disposing it (or dropping it) abandons a transfer still running,
// and a disposed operation never becomes done. It has no time-out of the whole transfer: a
// download that keeps making progress may take as long as it needs, one that stalls fails.
// Main thread only.
class UrlFetchOperation {
  public:
    static std::shared_ptr<UrlFetchOperation> Start(UrlRequest request);
    static std::shared_ptr<UrlFetchOperation> Get(const std::string& url);
    ~UrlFetchOperation();
    UrlFetchOperation(const UrlFetchOperation&) = delete;
    UrlFetchOperation& operator=(const UrlFetchOperation&) = delete;

    const std::string& url() const { return m_Url; }
    // Received bytes over the announced length, 0..1: 0 while the length is unknown, 1 once done
    // (a failed fetch keeps the fraction it had reached).
    float progress() const;
    int64_t bytesDownloaded() const;
    bool isDone() const { return m_Done; }
    bool isDisposed() const { return m_Disposed; }
    // Why the request failed, or the status line of an answer of status 400 and above; empty when
    // it succeeded (and while it runs).
    const std::string& error() const { return m_Response.error; }
    // The body; empty until done.
    const std::string& bytes() const { return m_Response.body; }
    const UrlResponse& response() const { return m_Response; }
    // The body decoded as a PNG or JPEG image (decoded on the first call); nullptr when it is none.
    std::shared_ptr<Texture> texture();
    // The body decoded as a WAV sound (decoded on the first call); nullptr when it is none.
    std::shared_ptr<AudioClip> audioClip();
    void Dispose();

  private:
    UrlFetchOperation() = default;

    std::string m_Url;
    std::shared_ptr<UrlFetch::Control> m_Control;
    UrlResponse m_Response;
    bool m_Done = false;
    bool m_Disposed = false;
    std::shared_ptr<Texture> m_Texture;
    std::shared_ptr<AudioClip> m_AudioClip;
    bool m_TextureDecoded = false;
    bool m_AudioDecoded = false;
};

}  // namespace engine
