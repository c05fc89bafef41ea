#include "framework/resources/dormant/download/http_downloader_mgr.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>

#include "engine/core/date_time.h"
#include "engine/core/exceptions.h"
#include "engine/io/application.h"
#include "framework/core/log/log.h"
#include "framework/core/format/string_format.h"
#include "framework/resources/download/download_task_check.h"
#include "framework/resources/dormant/download/http_web_request.h"

namespace Velorn {
namespace {

namespace fs = std::filesystem;

int ClampToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

// Beside the partial copy: what the server told of its file when the copy began.
std::string ValidatorFile(const std::string& tmpFile) {
    return tmpFile + ".validator";
}

}  // namespace

HttpDownloaderMgr::HttpDownloaderMgr() : m_Buffer(BUFFER_SIZE) {}

HttpDownloaderMgr::~HttpDownloaderMgr() {
    AbortRequest();
    if (m_Worker.joinable()) m_Worker.join();
}

int64_t HttpDownloaderMgr::currentTimeTick() {
    return engine::WallClock::Now().Ticks() / engine::TimeSpan::TicksPerSecond;
}

bool HttpDownloaderMgr::AddDownloadTask(const std::string& uri, const std::string& localPath,
                                        const OnDownloadProgress& onProgress, const OnDownloadError& onError,
                                        const OnDownloadFinished& onFinshed, const OnDownloadBegin& onBegin) {
    if (m_IsDownloading) {
        Log::e("HttpDownloaderMgr is busy!");
        return false;
    }
    if (!DownloadTaskCheck::IsComplete(uri, localPath, static_cast<bool>(onError),
                                       static_cast<bool>(onFinshed)))
        return false;
    m_Tasks.push_back({uri, localPath, onProgress, onError, onFinshed, onBegin});
    ++m_TaskCount;
    return true;
}

void HttpDownloaderMgr::Update() {
    HandleEvent();
    if (m_IsDownloading) {
        if (m_StartOverWanted.exchange(false)) {
            StartOver();
            return;
        }
        int64_t now = currentTimeTick();
        if (m_SignOfLife.exchange(false)) m_LastResponseTime = now;
        if (now - m_LastResponseTime > TIME_OUT) ReportError(TimeOutError);
        return;
    }
    if (m_TaskCount == 0 || m_IsWaitDownloadOrExit || m_AwaitingAnswer) return;
    {
        // What the last download still has to say is said before the next one starts.
        std::lock_guard held(m_EventLock);
        if (!m_Event.empty()) return;
    }
    StartNextTask();
}

void HttpDownloaderMgr::StartNextTask() {
    --m_TaskCount;
    m_IsDownloading = true;
    // Before the task's values are stored: the threads of the last download must be done with them.
    ResetDownload();
    DownloadTask task = std::move(m_Tasks.front());
    m_Tasks.pop_front();
    m_Uri = task.uri;
    m_SaveFile = task.saveFile;
    m_OnProgress.Clear();
    m_OnError.Clear();
    m_OnFinished.Clear();
    m_OnDownloadBegin.Clear();
    m_OnProgress += task.onProgress;
    m_OnError += task.onError;
    m_OnFinished += task.onFinished;
    m_OnDownloadBegin += task.onBegin;
    StartDownload();
}

void HttpDownloaderMgr::ResetDownload() {
    if (m_Worker.joinable()) m_Worker.join();
    // A request left open for an unanswered question ends here: it would hold its thread.
    AbortRequest();
    ++m_Download;
    m_FileLength = 0;
    m_CurrentDownloadByte = 0;
    m_StartPosition = 0;
    m_TmpFile.clear();
    m_KeptValidator.reset();
    m_StartOverWanted = false;
    m_FileStream.reset();
    m_WriteResponse.reset();
    m_LastResponseTime = 0;
    m_SignOfLife = false;
    m_AwaitingAnswer = false;
    m_IsWaitDownloadOrExit = false;
    std::lock_guard held(m_EventLock);
    m_ErrorMsg.clear();
    m_Event.clear();
    m_ErrorReported = false;
}

void HttpDownloaderMgr::StartDownload() {
    m_UseWifi = engine::Application::internetReachability() !=
                engine::NetworkReachability::ReachableViaCarrierDataNetwork;
    m_TmpFile = m_SaveFile + ".temp";
    CheckLocalFile();
    if (m_StartPosition < 0) {
        ReportError("CheckLocalFile fail");
        return;
    }
    m_LastResponseTime = currentTimeTick();
    uint64_t download = m_Download;
    m_Worker = std::thread([this, download] { StartHttpWebRequest(download); });
}

void HttpDownloaderMgr::StartOver() {
    // The request goes first: its callbacks may still be writing the copy.
    ResetDownload();
    std::string tmpFile = m_SaveFile + ".temp";
    std::error_code ec;
    fs::remove(tmpFile, ec);
    fs::remove(ValidatorFile(tmpFile), ec);
    StartDownload();
}

void HttpDownloaderMgr::CheckLocalFile() {
    m_StartPosition = -1;
    try {
        std::error_code ec;
        if (fs::exists(m_TmpFile, ec)) {
            m_KeptValidator = DownloadValidator::Load(ValidatorFile(m_TmpFile));
            m_FileStream.reset(std::fopen(m_TmpFile.c_str(), "r+b"));
            if (!m_FileStream) throw engine::IOException("Could not open " + m_TmpFile);
            int64_t length = static_cast<int64_t>(fs::file_size(m_TmpFile));
            int start = length > 0 ? ClampToInt(length) - 1 : 0;
            if (std::fseek(m_FileStream.get(), start, SEEK_SET) != 0)
                throw engine::IOException("Could not seek in " + m_TmpFile);
            m_StartPosition = start;
        } else {
            fs::remove(ValidatorFile(m_TmpFile), ec);
            if (size_t slash = m_SaveFile.rfind('/'); slash != std::string::npos && slash > 0) {
                std::string folder = m_SaveFile.substr(0, slash);
                if (!fs::exists(folder, ec)) fs::create_directories(folder);
            }
            m_FileStream.reset(std::fopen(m_TmpFile.c_str(), "w+b"));
            if (!m_FileStream) throw engine::IOException("Could not create " + m_TmpFile);
            m_StartPosition = 0;
        }
    } catch (const std::exception& e) {
        m_FileStream.reset();
        m_StartPosition = -1;
        Log::e("CheckLocalFile error:{0}", e.what());
    }
}

// Worker thread.
void HttpDownloaderMgr::StartHttpWebRequest(uint64_t download) {
    std::lock_guard held(m_RequestLock);
    if (!m_IsDownloading || !IsCurrent(download)) return;
    try {
        std::shared_ptr<HttpWebRequest> request = HttpWebRequest::Create(m_Uri);
        if (m_StartPosition >= 1) {
            request->AddRange(m_StartPosition);
            // The range holds only while the server's file is the one the copy was begun from.
            if (std::string validator = m_KeptValidator ? m_KeptValidator->IfRange() : ""; !validator.empty())
                request->AddHeader("If-Range", validator);
        }
        request->keepAlive = false;
        m_Request = request;
        request->BeginGetResponse([this, download](const std::shared_ptr<HttpWebRequest>& state) {
            OnResponeCallback(state, download);
        });
    } catch (const std::exception& e) {
        ReportError(std::string("#StartHttpWebRequest:") + e.what());
    }
}

// HTTP client thread.
void HttpDownloaderMgr::OnResponeCallback(const std::shared_ptr<HttpWebRequest>& request, uint64_t download) {
    if (!IsCurrent(download)) return;
    try {
        std::shared_ptr<HttpWebResponse> response = request->EndGetResponse();
        int start = m_StartPosition;
        if (start > 0 && response->statusCode() == 416) {
            Log::w("The kept part of {0} is longer than the file on the server; the download starts over",
                   m_Uri);
            m_SignOfLife = true;
            m_StartOverWanted = true;
            return;
        }
        if (response->statusCode() >= 300) {
            Log::e("StatusCode={0}, desc={1}", response->statusName(), response->statusDescription());
            ReportError(response->statusDescription());
            return;
        }
        if (start > 0 && !CheckResume(*response, start)) return;
        // A copy begun now keeps what the server tells of the file, for a later resume.
        if (start == 0)
            DownloadValidator::Of(*response, response->contentLength()).Save(ValidatorFile(m_TmpFile));
        m_WriteResponse = response;
        m_SignOfLife = true;
        m_FileLength = ClampToInt(start + response->contentLength());
        m_CurrentDownloadByte = start;
        AddEvent(DownloadEvent::Begin);
        if (!m_UseWifi && m_FileLength > kMaxMobileDownload) {
            m_AwaitingAnswer = true;
            AddEvent(DownloadEvent::DownloadOrExit);
            m_IsDownloading = false;
            return;
        }
    } catch (const std::exception& e) {
        ReportError(std::string("#OnResponeCallback") + e.what());
        return;
    }
    BeginRead(download);
}

bool HttpDownloaderMgr::CheckResume(const HttpWebResponse& response, int& start) {
    if (response.statusCode() != 206) {
        // The server sent the whole file, not the rest: appending it would corrupt the file.
        if (m_KeptValidator && !m_KeptValidator->IfRange().empty())
            Log::w("The file {0} changed on the server since its download began; the download starts over",
                   m_Uri);
        else
            Log::w("The server ignored the range request; the download of {0} starts over", m_Uri);
        if (m_FileStream &&
            (std::fflush(m_FileStream.get()) != 0 || ::ftruncate(fileno(m_FileStream.get()), 0) != 0 ||
             std::fseek(m_FileStream.get(), 0, SEEK_SET) != 0))
            throw engine::IOException("Could not start " + m_TmpFile + " over");
        start = 0;
        m_StartPosition = 0;
        return true;
    }
    std::string header = response.GetResponseHeader("Content-Range");
    std::optional<ContentRange> range = ContentRange::Parse(header);
    int64_t keptLength = m_KeptValidator ? m_KeptValidator->length : -1;
    if (range && range->first == start && (keptLength < 0 || range->total < 0 || range->total == keptLength))
        return true;
    // Another part, or the rest of a file of another length: not the rest of the kept copy.
    Log::w("The server sent {0} of {1}, which does not continue the kept part; the download starts over",
           header.empty() ? std::string("a part without a range") : header, m_Uri);
    m_SignOfLife = true;
    m_StartOverWanted = true;
    return false;
}

void HttpDownloaderMgr::BeginRead(uint64_t download) {
    try {
        m_WriteResponse->BeginRead(m_Buffer.data(), BUFFER_SIZE,
                                   [this, download] { OnReadCallback(download); });
    } catch (const std::exception& e) {
        ReportError(std::string("#ReadData:") + e.what());
    }
}

// HTTP client thread.
void HttpDownloaderMgr::OnReadCallback(uint64_t download) {
    if (!IsCurrent(download)) return;
    {
        std::lock_guard held(m_EventLock);
        if (m_ErrorReported) return;
    }
    try {
        int read = m_WriteResponse->EndRead();
        if (read > 0) {
            m_CurrentDownloadByte += read;
            if (!m_FileStream) {
                m_FileStream.reset(std::fopen(m_TmpFile.c_str(), "w+b"));
                if (!m_FileStream) throw engine::IOException("Could not create " + m_TmpFile);
            }
            if (std::fwrite(m_Buffer.data(), 1, static_cast<size_t>(read), m_FileStream.get()) !=
                static_cast<size_t>(read))
                throw engine::IOException("Could not write " + m_TmpFile);
            m_SignOfLife = true;
            {
                std::lock_guard held(m_EventLock);
                std::erase(m_Event, DownloadEvent::Progress);
            }
            AddEvent(DownloadEvent::Progress);
            BeginRead(download);
        } else {
            FinishFile();
        }
    } catch (const std::exception& e) {
        ReportError(std::string("#OnReadCallback:") + e.what());
    }
}

void HttpDownloaderMgr::FinishFile() {
    m_WriteResponse->Close();
    if (m_FileStream) {
        std::FILE* file = m_FileStream.release();
        if (std::fclose(file) != 0) throw engine::IOException("Could not write " + m_TmpFile);
    }
    std::error_code ec;
    if (fs::exists(m_SaveFile, ec)) fs::remove(m_SaveFile);
    fs::rename(m_TmpFile, m_SaveFile);
    fs::remove(ValidatorFile(m_TmpFile), ec);
    std::lock_guard held(m_EventLock);
    m_Event.clear();
    m_Event.push_back(DownloadEvent::Finish);
}

void HttpDownloaderMgr::ReportError(const std::string& message) {
    std::lock_guard held(m_EventLock);
    m_Event.clear();
    m_Event.push_back(DownloadEvent::Error);
    m_ErrorMsg = message;
    m_ErrorReported = true;
}

void HttpDownloaderMgr::AddEvent(DownloadEvent e) {
    std::lock_guard held(m_EventLock);
    if (!m_ErrorReported) m_Event.push_back(e);
}

void HttpDownloaderMgr::AbortRequest() {
    std::shared_ptr<HttpWebRequest> request;
    {
        std::lock_guard held(m_RequestLock);
        request = std::move(m_Request);
        m_Request.reset();
    }
    // Outside the lock: the abort waits for a callback that is running, which may be reporting.
    if (request) request->Abort();
}

void HttpDownloaderMgr::HandleEvent() {
    DownloadEvent e;
    std::string errorText;
    {
        std::lock_guard held(m_EventLock);
        if (m_Event.empty()) return;
        e = m_Event.front();
        m_Event.erase(m_Event.begin());
        errorText = Format("{0},{1}", m_ErrorMsg, m_Uri);
    }
    switch (e) {
        case DownloadEvent::Begin: {
            auto begin = m_OnDownloadBegin;
            m_OnDownloadBegin.Clear();
            begin(m_FileLength);
            break;
        }
        case DownloadEvent::Error:
            Log::e("{0}", errorText);
            m_IsDownloading = false;
            m_AwaitingAnswer = false;
            AbortRequest();
            m_WriteResponse.reset();
            m_FileStream.reset();
            m_OnError(errorText);
            break;
        case DownloadEvent::Progress:
            m_OnProgress(m_CurrentDownloadByte, m_FileLength);
            break;
        case DownloadEvent::Finish:
            m_IsDownloading = false;
            m_OnFinished(m_SaveFile, m_CurrentDownloadByte, m_FileLength);
            break;
        case DownloadEvent::DownloadOrExit:
            m_IsWaitDownloadOrExit = true;
            break;
    }
}

void HttpDownloaderMgr::AnswerDownloadOrExit(bool download) {
    if (!m_AwaitingAnswer.exchange(false)) return;
    m_IsWaitDownloadOrExit = false;
    m_IsDownloading = true;
    m_LastResponseTime = currentTimeTick();
    if (download)
        BeginRead(m_Download);
    else
        ReportError("Download Cancelled");
}

void HttpDownloaderMgr::OnDestroy() {
    {
        std::lock_guard held(m_RequestLock);
        m_IsDownloading = false;
        ++m_Download;
    }
    AbortRequest();
    m_WriteResponse.reset();
    m_FileStream.reset();
    if (m_Worker.joinable()) m_Worker.join();
    ReportError("App Quit");
}

}  // namespace Velorn
