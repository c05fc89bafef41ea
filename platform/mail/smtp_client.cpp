/*
 * Sends a mail through libcurl on a thread made for it and brings the result back to the main
 * thread. SendAsync copies the settings and the envelope into a Job, starts the thread and files
 * its Transfer in a registry; the thread runs Perform, marks the transfer finished and posts the
 * answer. Client and registry share the Transfer, whose atomic flags carry the cancel in and the
 * end out. A reset raises the generation before it cancels and joins, so answers stamped with an
 * older one are dropped.
 */
#include "platform/mail/smtp_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/core/main_thread_queue.h"
#include "engine/core/reset_hooks.h"

namespace platform {

struct SmtpClient::Transfer {
    std::thread thread;
    std::atomic<bool> cancel{false};
    std::atomic<bool> finished{false};
};

namespace {

constexpr long kConnectTimeoutMs = 15000;

// Every transfer thread, joined before it is forgotten: finished ones when the next send starts,
// running ones (cancelled first) at a test reset and at the end of the program.
class Transfers {
  public:
    ~Transfers() { StopAll(); }

    void Add(std::shared_ptr<SmtpClient::Transfer> transfer) {
        std::lock_guard guard(m_Lock);
        ReapLocked();
        m_Running.push_back(std::move(transfer));
    }

    // The list is taken out under the lock and joined outside it. All flags are raised before the
    // first join, so the threads wind down side by side and their waits do not add up.
    void StopAll() {
        std::vector<std::shared_ptr<SmtpClient::Transfer>> all;
        {
            std::lock_guard guard(m_Lock);
            all.swap(m_Running);
        }
        for (auto& t : all)
            t->cancel = true;
        for (auto& t : all) {
            if (t->thread.joinable()) t->thread.join();
        }
    }

    uint64_t generation() const { return m_Generation.load(); }
    void NewGeneration() { ++m_Generation; }

  private:
    void ReapLocked() {
        std::erase_if(m_Running, [](const std::shared_ptr<SmtpClient::Transfer>& t) {
            if (!t->finished) return false;
            if (t->thread.joinable()) t->thread.join();
            return true;
        });
    }

    std::mutex m_Lock;
    std::vector<std::shared_ptr<SmtpClient::Transfer>> m_Running;
    std::atomic<uint64_t> m_Generation{0};
};

// The first call, made by SendAsync before its thread exists, also registers the reset hook and
// sets up curl, which has to happen before a handle is made.
Transfers& TheTransfers() {
    static Transfers transfers;
    static bool hooked = [] {
        engine::ResetHooks::AddPersistent([] {
            TheTransfers().NewGeneration();
            TheTransfers().StopAll();
        });
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return true;
    }();
    (void)hooked;
    return transfers;
}

// What the transfer thread works from: its own copies, nothing shared with the client.
struct Job {
    std::string url;
    std::string userName;
    std::string password;
    std::string caFile;
    long timeoutMs = 0;
    SmtpEnvelope envelope;
    size_t sent = 0;
    const std::atomic<bool>* cancel = nullptr;
};

// Curl's source of message bytes; `sent` keeps the position between calls. With 100 bytes left and
// room for 64 it hands out 64, then 36, then 0, which means the end.
size_t ReadMessage(char* buffer, size_t size, size_t count, void* user) {
    auto* job = static_cast<Job*>(user);
    size_t n = std::min(size * count, job->envelope.message.size() - job->sent);
    std::memcpy(buffer, job->envelope.message.data() + job->sent, n);
    job->sent += n;
    return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Job*>(user)->cancel->load() ? 1 : 0;
}

std::string Bracketed(const std::string& address) {
    return "<" + address + ">";
}

SmtpCompletion Perform(Job& job) {
    CURL* easy = curl_easy_init();
    if (!easy) return {false, "the mail client could not be made"};
    char errorText[CURL_ERROR_SIZE] = {};
    curl_slist* recipients = nullptr;
    for (const std::string& to : job.envelope.to)
        recipients = curl_slist_append(recipients, Bracketed(to).c_str());
    std::string from = Bracketed(job.envelope.from);
    curl_easy_setopt(easy, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "smtp");
    // With CURLUSESSL_ALL the send fails when the connection cannot be encrypted; CURLUSESSL_TRY
    // would carry on in plain text.
    curl_easy_setopt(easy, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!job.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, job.caFile.c_str());
    curl_easy_setopt(easy, CURLOPT_USERNAME, job.userName.c_str());
    curl_easy_setopt(easy, CURLOPT_PASSWORD, job.password.c_str());
    curl_easy_setopt(easy, CURLOPT_MAIL_FROM, from.c_str());
    // Curl copies string options but not this list, so it is freed after the transfer.
    curl_easy_setopt(easy, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(easy, CURLOPT_READFUNCTION, ReadMessage);
    curl_easy_setopt(easy, CURLOPT_READDATA, &job);
    curl_easy_setopt(easy, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(job.envelope.message.size()));
    // Keeps curl from using signals for its timeouts, which does not work well with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
    if (job.timeoutMs > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, job.timeoutMs);
    // Curl calls OnProgress only with this at 0; its non-zero return is what ends a cancelled
    // transfer.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &job);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    CURLcode code = curl_easy_perform(easy);
    curl_slist_free_all(recipients);
    curl_easy_cleanup(easy);
    SmtpCompletion completion;
    // A cancel that comes too late to stop the transfer is reported as the success or error it
    // ended with.
    if (code == CURLE_ABORTED_BY_CALLBACK && job.cancel->load()) {
        completion.cancelled = true;
    } else if (code != CURLE_OK) {
        completion.error = errorText[0] ? errorText : curl_easy_strerror(code);
    }
    return completion;
}

}  // namespace

// Does not stop a running send: the registry still holds the transfer, and SendCompleted was
// copied when the send began, so the answer still comes.
SmtpClient::~SmtpClient() = default;

void SmtpClient::SendAsync(SmtpEnvelope envelope) {
    if (busy()) throw std::logic_error("the mail client is still sending");
    Transfers& transfers = TheTransfers();
    auto job = std::make_shared<Job>();
    job->url = "smtp://" + host + ":" + std::to_string(port);
    job->userName = userName;
    job->password = password;
    job->caFile = caFile;
    // 2.5 seconds become 2500; zero or less becomes 0, which leaves the whole transfer without a
    // limit.
    job->timeoutMs = timeoutSeconds > 0 ? std::lround(timeoutSeconds * 1000) : 0;
    job->envelope = std::move(envelope);
    auto transfer = std::make_shared<Transfer>();
    job->cancel = &transfer->cancel;
    m_Transfer = transfer;
    uint64_t generation = transfers.generation();
    std::function<void(const SmtpCompletion&)> done = SendCompleted;
    // The thread reaches its transfer by a plain pointer: the registry keeps the transfer (and the
    // thread object in it) until it has joined the thread.
    Transfer* raw = transfer.get();
    transfer->thread = std::thread([raw, job, generation, done] {
        SmtpCompletion completion;
        // An exception leaving a thread function would end the program, so it becomes an error
        // text.
        try {
            completion = Perform(*job);
        } catch (const std::exception& e) {
            completion.error = e.what();
        } catch (...) {
            completion.error = "the mail transfer failed";
        }
        // Set before the answer is posted, so that busy() is already false when SendCompleted runs
        // and the handler can start the next send.
        raw->finished = true;
        engine::MainThreadQueue::Post([generation, done, completion] {
            if (generation == TheTransfers().generation() && done) done(completion);
        });
    });
    transfers.Add(std::move(transfer));
}

void SmtpClient::SendAsyncCancel() {
    if (m_Transfer) m_Transfer->cancel = true;
}

bool SmtpClient::busy() const {
    return m_Transfer && !m_Transfer->finished;
}

}  // namespace platform
