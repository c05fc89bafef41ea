/*
 * Wraps a callback fetch in an object that is polled. Start sends the request with a callback that
 * stores the answer and sets m_Done, while the shared Control carries byte counts from the worker
 * and the abandon flag to it. Images and sounds are decoded from the stored body on demand.
 */
#include "engine/assets/audio_clip.h"
#include "engine/assets/texture.h"
#include "engine/io/url_fetch.h"

namespace engine {

std::shared_ptr<UrlFetchOperation> UrlFetchOperation::Start(UrlRequest request) {
    std::shared_ptr<UrlFetchOperation> op(new UrlFetchOperation());
    op->m_Url = request.url;
    op->m_Control = std::make_shared<UrlFetch::Control>();
    // Progress, not the clock, decides: the stall limit ends a transfer that stopped.
    request.timeoutSeconds = 0;
    // A weak reference, so a running request does not keep the operation alive and dropping the
    // last owner reaches the destructor, which abandons the transfer.
    std::weak_ptr<UrlFetchOperation> weak = op;
    UrlFetch::Send(
        std::move(request),
        [weak](const UrlResponse& response) {
            auto self = weak.lock();
            if (!self || self->m_Disposed) return;
            self->m_Response = response;
            self->m_Done = true;
        },
        op->m_Control);
    return op;
}

std::shared_ptr<UrlFetchOperation> UrlFetchOperation::Get(const std::string& url) {
    UrlRequest request;
    request.url = url;
    return Start(std::move(request));
}

UrlFetchOperation::~UrlFetchOperation() {
    if (m_Control) m_Control->abandon.store(true, std::memory_order_relaxed);
}

float UrlFetchOperation::progress() const {
    if (m_Done && m_Response.error.empty()) return 1.0f;
    if (!m_Control) return 0.0f;
    int64_t total = m_Control->total.load(std::memory_order_relaxed);
    int64_t received = m_Control->received.load(std::memory_order_relaxed);
    // Also guards the division. 50 of 200 bytes gives 0.25.
    if (total <= 0) return 0.0f;
    return received >= total ? 1.0f : static_cast<float>(static_cast<double>(received) / total);
}

int64_t UrlFetchOperation::bytesDownloaded() const {
    // After a failed request this is 0, since the worker clears the partial body, while progress
    // still uses the counters.
    if (m_Done) return static_cast<int64_t>(m_Response.body.size());
    return m_Control ? m_Control->received.load(std::memory_order_relaxed) : 0;
}

std::shared_ptr<Texture> UrlFetchOperation::texture() {
    if (!m_Done) return nullptr;
    if (!m_TextureDecoded) {
        // Set before decoding, so a body that is no image is not decoded again on each call.
        m_TextureDecoded = true;
        m_Texture = Texture::Decode(m_Url, m_Response.body);
    }
    return m_Texture;
}

std::shared_ptr<AudioClip> UrlFetchOperation::audioClip() {
    if (!m_Done) return nullptr;
    if (!m_AudioDecoded) {
        m_AudioDecoded = true;
        m_AudioClip = AudioClip::Decode(m_Url, m_Response.body);
    }
    return m_AudioClip;
}

void UrlFetchOperation::Dispose() {
    if (m_Disposed) return;
    // Stops an answer already queued for the main thread; the abandon flag stops the transfer
    // itself. An answer stored earlier stays readable.
    m_Disposed = true;
    if (m_Control) m_Control->abandon.store(true, std::memory_order_relaxed);
}

}  // namespace engine
