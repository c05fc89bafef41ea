/*
 * Runs one fetch as a small state machine driven by the frame update. The coroutine waits for the
 * fetch and raises an event; Update handles it in a later step, saves the bytes and raises a
 * further event for the outcome, which reaches the caller one frame on. m_IsDownloading guards the
 * state, since Clear does nothing while it is set, so each ending must lower it before clearing.
 * Callbacks run last in their step because they may start the next download on this same object.
 */
#include "framework/resources/download/www_downloader.h"

#include <filesystem>

#include "engine/core/date_time.h"
#include "engine/core/exceptions.h"
#include "engine/io/file_io.h"
#include "framework/core/log/log.h"
#include "framework/resources/download/download_task_check.h"

namespace Velorn {

// Integer division drops the fraction, so times are compared in whole seconds.
int64_t WWWDownloader::currentTimeTick() {
    return engine::WallClock::Now().Ticks() / engine::TimeSpan::TicksPerSecond;
}

bool WWWDownloader::AddDownloadTask(const std::string& uri, const std::string& localPath, int fileSize,
                                    const OnDownloadProgress& onProgress, const OnDownloadError& onError,
                                    const OnDownloadFinished& onFinshed, const OnDownloadBegin& onBegin,
                                    const OnDownloadValidCheck& validChecker, bool logError) {
    if (m_IsDownloading) {
        Log::e("WWWDownloader is busy.");
        return false;
    }
    if (!DownloadTaskCheck::IsComplete(uri, localPath, static_cast<bool>(onError),
                                       static_cast<bool>(onFinshed)))
        return false;
    // Must run before m_IsDownloading is set, because Clear returns at once while busy and the old
    // fetch and events would then remain.
    Clear();
    m_OnProgress = onProgress;
    m_OnError = onError;
    m_OnFinished = onFinshed;
    m_OnDownloadBegin = onBegin;
    m_OnValidCheck = validChecker;
    m_FileSize = fileSize;
    m_Uri = uri;
    m_SaveFile = localPath;
    m_LogError = logError;
    m_IsDownloading = true;
    // The stall watch starts from zero progress and the present second, so time spent idle before
    // this task does not count against it.
    m_PreSize = 0;
    m_PreBytes = 0;
    m_LastChangeTime = currentTimeTick();
    StartCoroutine(DownloadRoutine());
    return true;
}

void WWWDownloader::Clear() {
    if (m_IsDownloading) return;
    if (m_WWW) {
        m_WWW->Dispose();
        m_WWW.reset();
    }
    m_PreSize = 0;
    m_PreBytes = 0;
    m_LastChangeTime = currentTimeTick();
    m_Event.clear();
    m_OnFinished = nullptr;
    m_OnError = nullptr;
    m_OnProgress = nullptr;
    m_OnDownloadBegin = nullptr;
    m_OnValidCheck = nullptr;
}

engine::Routine WWWDownloader::DownloadRoutine() {
    auto fetch = engine::UrlFetchOperation::Get(m_Uri);
    m_WWW = fetch;
    // A disposed fetch also ends the wait; otherwise the coroutine of a fetch dropped by Clear
    // could wait on.
    auto over = [fetch] { return fetch->isDone() || fetch->isDisposed(); };
    co_await engine::WaitUntil{over};
    // A fetch that was dropped meanwhile (a stall reported, the downloader reset and maybe busy
    // with the next address) has nothing more to say.
    if (m_WWW != fetch) co_return;
    if (!fetch->error().empty()) {
        std::string message;
        // m_LogError decides only about the log line and the text: without it the error event is
        // still raised, with an empty message.
        if (m_LogError) {
            message = Format("WWWDownload :{0}, WWW Errors:{1}", m_Uri, fetch->error());
            Log::e("{0}", message);
        }
        Raise(DownloadEvent::Error, std::move(message));
        m_IsDownloading = false;
    } else if (fetch->isDone()) {
        // The downloader stays busy here until SaveFile has taken the bytes, so no new task can
        // clear them first.
        Raise(DownloadEvent::Downloaded, "");
    } else {
        std::string message;
        if (m_LogError) {
            message = Format("WWWDownloader WWW Not Done! Url:{0}", m_Uri);
            Log::e("{0}", message);
        }
        Raise(DownloadEvent::Error, std::move(message));
        m_IsDownloading = false;
    }
}

void WWWDownloader::Raise(DownloadEvent e, std::string message) {
    m_Event.push_back(e);
    // One message is enough, as HandleEvent acts only on the last event.
    m_EventMsg = std::move(message);
}

void WWWDownloader::Update() {
    // Comes before the stall check, so a completed fetch is saved first and SaveFile, by lowering
    // m_IsDownloading, spares it that check. A stall found below is handled in the next frame.
    HandleEvent();
    if (m_IsDownloading) CheckStall();
}

void WWWDownloader::HandleEvent() {
    if (m_Event.empty()) return;
    // Only the last event raised since the previous frame counts.
    DownloadEvent e = m_Event.back();
    // Emptied before the switch, because SaveFile raises new events that must survive until the
    // next frame.
    m_Event.clear();
    switch (e) {
        case DownloadEvent::Error: {
            // Callback and message are copied, then the state is cleared, then the callback runs.
            // ResDownloader starts its next task from inside it, and clearing afterwards would
            // meet that new download's state.
            OnDownloadError callback = m_OnError;
            std::string message = m_EventMsg;
            m_IsDownloading = false;
            Clear();
            if (callback) callback(message);
            break;
        }
        case DownloadEvent::Downloaded:
            SaveFile();
            break;
        case DownloadEvent::Finish: {
            OnDownloadFinished callback = m_OnFinished;
            std::string file = m_SaveFile;
            // Takes effect because SaveFile has already lowered m_IsDownloading.
            Clear();
            if (callback) callback(file, 0, 0);
            break;
        }
        default:
            break;
    }
}

void WWWDownloader::CheckStall() {
    float progress = alreadyDownloadProgress();
    // Without an announced length the fraction stays 0: the received bytes show the progress.
    int64_t received = m_WWW ? m_WWW->bytesDownloaded() : 0;
    int64_t now = currentTimeTick();
    if (progress == m_PreSize && received == m_PreBytes) {
        // With the last change at second 100, second 110 still passes (10 > 10 is false) and
        // second 111 raises the error.
        if (now - m_LastChangeTime > TIME_OUT) Raise(DownloadEvent::Error, "TimeOut");
    } else {
        m_PreSize = progress;
        m_PreBytes = received;
        m_LastChangeTime = now;
    }
}

void WWWDownloader::SaveFile() {
    if (!m_WWW) {
        Raise(DownloadEvent::Error, "SavaFileFromMemory Error");
        return;
    }
    m_IsDownloading = false;
    // Held here: a callback below may reset the downloader.
    std::shared_ptr<engine::UrlFetchOperation> fetch = m_WWW;
    const std::string& raw = fetch->bytes();
    // An empty checker accepts whatever was received.
    if (m_OnValidCheck && !m_OnValidCheck(raw)) {
        Raise(DownloadEvent::Error, "Raw Data Invalid.");
        return;
    }
    try {
        WriteFile(raw);
        // Reached only when WriteFile did not throw, so the caller hears of success only once the
        // file is in place.
        Raise(DownloadEvent::Finish, "");
    } catch (const std::exception& e) {
        Log::e(e);
        Raise(DownloadEvent::Error, "## Write WWW Download Data in File Error:" + m_SaveFile);
    }
}

void WWWDownloader::WriteFile(const std::string& raw) const {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::exists(m_SaveFile, ec)) fs::remove(m_SaveFile, ec);
    if (ec) throw engine::IOException("cannot delete " + m_SaveFile + ": " + ec.message());
    // Only the part before the last slash is created: "a/b/c.txt" needs "a/b". A bare name or a
    // file directly under "/" needs no folder.
    if (size_t slash = m_SaveFile.rfind('/'); slash != std::string::npos && slash > 0) {
        std::string folder = m_SaveFile.substr(0, slash);
        if (!fs::exists(folder, ec) && !engine::FileIo::MakeFolders(folder))
            throw engine::IOException("cannot create the folder " + folder);
    }
    std::string error;
    if (!engine::FileIo::WriteAtomic(m_SaveFile, raw, &error)) throw engine::IOException(error);
}

}  // namespace Velorn
