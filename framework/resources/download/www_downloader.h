// WWWDownloader: fetches one address at a time with the engine's URL fetch, watches it for stalls
// (neither the progress nor the received bytes changed for more than TIME_OUT whole seconds),
// checks the received bytes and writes them to the local file in one piece. Results reach the caller's
// callbacks from the frame update: a completed fetch is saved in the next frame and reported in the frame
// after. A component singleton under "[Tools]/HttpDownloader".
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/io/url_fetch.h"
#include "framework/core/singletons/singleton.h"

namespace Velorn {

using OnDownloadFinished =
    engine::Delegate<void(const std::string& fileName, int download, int totalFileLenght)>;
using OnDownloadError = engine::Delegate<void(const std::string& errorMsg)>;
using OnDownloadProgress = engine::Delegate<void(int download, int totalFileLenght)>;
using OnDownloadBegin = engine::Delegate<void(int fileLength)>;
using OnDownloadValidCheck = engine::Delegate<bool(const std::string& raw)>;

class WWWDownloader : public TMonoSingleton<WWWDownloader> {
  public:
    static constexpr const char* MonoSingletonPath = "[Tools]/HttpDownloader";
    static constexpr int TIME_OUT = 10;

    enum class DownloadEvent {
        Begin = 0,
        Error = 1,
        Progress = 2,
        Downloaded = 3,
        Finish = 4,
        DownloadOrExit = 5
    };

    void OnSingletonInit() override {}

    // False (with an error line) when busy, or when the address or path is empty, or a callback
    // of the two required is missing.
    bool AddDownloadTask(const std::string& uri, const std::string& localPath, int fileSize,
                         const OnDownloadProgress& onProgress, const OnDownloadError& onError,
                         const OnDownloadFinished& onFinshed, const OnDownloadBegin& onBegin,
                         const OnDownloadValidCheck& validChecker, bool logError);
    // Drops the fetch, the pending events and the callbacks; nothing while busy.
    void Clear();

    float alreadyDownloadProgress() const { return m_WWW ? m_WWW->progress() : 0.0f; }
    int alreadyDownloadSize() const { return static_cast<int>(alreadyDownloadProgress() * m_FileSize); }
    const std::string& targetFile() const { return m_SaveFile; }
    // Whole seconds of the local clock.
    static int64_t currentTimeTick();
    bool isDownloading() const { return m_IsDownloading; }
    // The fetch in progress (or finished and not yet reset), or nullptr.
    const engine::UrlFetchOperation* www() const { return m_WWW.get(); }

  protected:
    void Update() override;

  private:
    engine::Routine DownloadRoutine();
    void Raise(DownloadEvent e, std::string message);
    void HandleEvent();
    void CheckStall();
    void SaveFile();
    void WriteFile(const std::string& raw) const;

    std::string m_Uri;
    std::string m_SaveFile;
    bool m_IsDownloading = false;
    std::string m_EventMsg;
    std::vector<DownloadEvent> m_Event;
    OnDownloadFinished m_OnFinished;
    OnDownloadError m_OnError;
    OnDownloadProgress m_OnProgress;
    OnDownloadBegin m_OnDownloadBegin;
    OnDownloadValidCheck m_OnValidCheck;
    std::shared_ptr<engine::UrlFetchOperation> m_WWW;
    float m_PreSize = 0;
    // Bytes received when the progress last changed.
    int64_t m_PreBytes = 0;
    int64_t m_LastChangeTime = 0;
    int m_FileSize = 0;
    bool m_LogError = false;
};

}  // namespace Velorn
