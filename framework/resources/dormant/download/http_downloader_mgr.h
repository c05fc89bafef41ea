// HttpDownloaderMgr: downloads one large file at a time over HTTP with resume. Bytes go to
// "<target>.temp", and what the server told of its file beside it ("<target>.temp.validator", see
// DownloadValidator); a later download of the same target continues from it with a byte-range
// request (from its last byte, which is fetched again) that only holds while the file is unchanged
// (If-Range). It starts over when the server answers with the whole file, when the rest it sends
// is not the rest of the kept file (another start or total), or when the kept copy is longer than
// the server's file (416); the finished file replaces the target. The request is sent from a
// worker thread and the body read on the HTTP client's thread; results reach the caller on the
// main thread through a locked event list drained one event per frame. Off Wi-Fi, a download of
// more than 1 MiB stops and waits for the user's answer (AnswerDownloadOrExit). Accepted tasks run
// one after another, each with its own address, target and callbacks. A component singleton under
// "[Tools]/HttpDownloader"; nothing in the game adds a task.
#pragma once
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/delegate.h"
#include "framework/core/singletons/singleton.h"
#include "framework/resources/dormant/download/download_validator.h"
#include "framework/resources/download/www_downloader.h"

namespace Velorn {

class HttpWebRequest;
class HttpWebResponse;

class HttpDownloaderMgr : public TMonoSingleton<HttpDownloaderMgr> {
  public:
    static constexpr const char* MonoSingletonPath = "[Tools]/HttpDownloader";
    static inline const std::string TimeOutError = "Time-Out";
    static constexpr int BUFFER_SIZE = 204800;
    static constexpr int TIME_OUT = 10;
    // Off Wi-Fi, larger downloads wait for the user's answer.
    static constexpr int kMaxMobileDownload = 1048576;

    enum class DownloadEvent { Begin = 0, Error = 1, Progress = 2, Finish = 3, DownloadOrExit = 4 };

    HttpDownloaderMgr();
    ~HttpDownloaderMgr() override;
    void OnSingletonInit() override {}

    // Refused (false, with an error line) while busy, for an empty address or path, or without the
    // error or finish callback; otherwise queued behind the accepted tasks not yet started, and
    // started in a later frame.
    bool AddDownloadTask(const std::string& uri, const std::string& localPath,
                         const OnDownloadProgress& onProgress, const OnDownloadError& onError,
                         const OnDownloadFinished& onFinshed, const OnDownloadBegin& onBegin);
    void WorkForground() { m_IsWaitDownloadOrExit = false; }
    void ShowDownloadOrExitPanel() { m_IsWaitDownloadOrExit = false; }
    // The answer to the large-download question: go on reading the open response, or end the
    // download (the temporary file stays for a later resume; the error callback hears "Download
    // Cancelled"). Nothing when no download waits for an answer.
    void AnswerDownloadOrExit(bool download);

    int alreadyDownloadByte() const { return m_CurrentDownloadByte.load(); }
    const std::string& targetFile() const { return m_SaveFile; }
    bool isDownloading() const { return m_IsDownloading.load(); }
    bool isWaitDownloadOrExit() const { return m_IsWaitDownloadOrExit; }
    int taskCount() const { return m_TaskCount; }
    int fileLength() const { return m_FileLength.load(); }
    int startPosition() const { return m_StartPosition.load(); }

    // The callbacks of the download in progress; each start puts its task's callbacks in them.
    engine::Event<void(const std::string& fileName, int download, int totalFileLenght)> m_OnFinished;
    engine::Event<void(const std::string& errorMsg)> m_OnError;
    engine::Event<void(int download, int totalFileLenght)> m_OnProgress;
    engine::Event<void(int fileLength)> m_OnDownloadBegin;

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    struct DownloadTask {
        std::string uri;
        std::string saveFile;
        OnDownloadProgress onProgress;
        OnDownloadError onError;
        OnDownloadFinished onFinished;
        OnDownloadBegin onBegin;
    };
    using FileStream = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

    static int64_t currentTimeTick();
    void StartNextTask();
    void ResetDownload();
    void StartDownload();
    void CheckLocalFile();
    // Drops the partial copy and downloads the file again from its start.
    void StartOver();
    void StartHttpWebRequest(uint64_t download);
    // Client thread: whether the answer to a resume may be appended to the kept copy; otherwise
    // the copy is started over (false: the caller stops).
    bool CheckResume(const HttpWebResponse& response, int& start);
    void OnResponeCallback(const std::shared_ptr<HttpWebRequest>& request, uint64_t download);
    void BeginRead(uint64_t download);
    void OnReadCallback(uint64_t download);
    void FinishFile();
    void ReportError(const std::string& message);
    void AddEvent(DownloadEvent e);
    void HandleEvent();
    void AbortRequest();
    bool IsCurrent(uint64_t download) const { return download == m_Download.load(); }

    std::mutex m_EventLock;
    std::vector<DownloadEvent> m_Event;
    std::string m_ErrorMsg;
    // Set with the first error of a download: its later reads and events are dropped.
    bool m_ErrorReported = false;
    std::mutex m_RequestLock;

    std::deque<DownloadTask> m_Tasks;
    std::string m_Uri;
    std::string m_SaveFile;
    std::vector<char> m_Buffer;
    std::shared_ptr<HttpWebRequest> m_Request;
    FileStream m_FileStream{nullptr, &std::fclose};
    std::shared_ptr<HttpWebResponse> m_WriteResponse;
    std::atomic<int> m_FileLength{0};
    std::atomic<int> m_CurrentDownloadByte{0};
    std::atomic<int> m_StartPosition{0};
    std::string m_TmpFile;
    // What was kept of the server's file with the partial copy (main thread before the request).
    std::optional<DownloadValidator> m_KeptValidator;
    // Set by the client thread when the kept copy cannot be resumed; the next frame starts over.
    std::atomic<bool> m_StartOverWanted{false};
    std::atomic<bool> m_IsDownloading{false};
    bool m_UseWifi = true;
    int m_TaskCount = 0;
    // Written by the main thread only: the client thread leaves a sign of life that the next frame
    // turns into the time of the frame, since the frame clock is the main thread's.
    int64_t m_LastResponseTime = 0;
    std::atomic<bool> m_SignOfLife{false};
    bool m_IsWaitDownloadOrExit = false;
    // The response stays open, unread, until the large-download question is answered.
    std::atomic<bool> m_AwaitingAnswer{false};
    // Which download the worker and client threads work for; a callback of an earlier one is ignored.
    std::atomic<uint64_t> m_Download{0};
    std::thread m_Worker;
};

}  // namespace Velorn
