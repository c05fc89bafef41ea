// ZipMgr: extracts zip archives into folders without blocking the frame: each extraction runs on a
// thread of its own, and its progress, completion or error reach the caller on the main thread in
// the manager's per-frame update. Also two blocking operations on archives held in memory.
// Extraction refuses archives whose entries could leave the target folder, are links, or declare
// (or hold) more than maxUnzipBytes. Clean, and the manager's end, stop and wait for every running
// extraction. A component singleton under "[Tools]/ZipMgr".
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/delegate.h"
#include "framework/core/singletons/singleton.h"

namespace Velorn {

using OnZipFinished = engine::Delegate<void(const std::string& zipFilePath, const std::string& outDirPath)>;
using OnZipError = engine::Delegate<void(const std::string& zipFilePath, const std::string& outDirPath,
                                         const std::string& msg)>;
using OnZipProgress =
    engine::Delegate<void(const std::string& zipFilePath, const std::string& outDirPath, float progress)>;

class ZipMgr : public TMonoSingleton<ZipMgr> {
  public:
    static constexpr const char* MonoSingletonPath = "[Tools]/ZipMgr";
    // The most bytes one archive may put on the device.
    static constexpr uint64_t kMaxUnzipBytes = 512ull << 20;
    static inline std::atomic<uint64_t> maxUnzipBytes{kMaxUnzipBytes};

    // One extraction. Its thread writes the counters, the message and the two flags; the main
    // thread reads them each frame (the finish flag is published last, with release ordering).
    class ZipWorker {
      public:
        ZipWorker(std::string zipFilePath, std::string outDirPath, OnZipFinished finished, OnZipError error,
                  OnZipProgress progress);
        ~ZipWorker();
        ZipWorker(const ZipWorker&) = delete;
        ZipWorker& operator=(const ZipWorker&) = delete;

        void Start();
        // A running thread is not interrupted.
        void Stop() {}
        // Asks the thread to end between two pieces and waits for it; no callback follows.
        void Cancel();
        // Main thread: calls the callbacks this frame's state asks for; true when it saw the end.
        bool Update();
        bool isFinish() const { return m_IsFinish.load(std::memory_order_acquire); }
        float progress() const;

      private:
        void Work();

        std::string m_ZipFilePath;
        std::string m_OutDirPath;
        OnZipFinished m_OnZipFinished;
        OnZipError m_OnZipError;
        OnZipProgress m_OnZipProgress;
        std::thread m_Thread;
        std::atomic<bool> m_IsFinish{false};
        std::atomic<bool> m_IsError{false};
        std::atomic<bool> m_Cancel{false};
        std::string m_ErrorMsg;
        std::atomic<int64_t> m_FileTotalCount{0};
        std::atomic<int64_t> m_FileCompletedCount{0};
        std::atomic<int64_t> m_CurFileProcessByteCount{0};
        std::atomic<int64_t> m_CurFileTotalByteCount{0};
    };

    void OnSingletonInit() override {}

    // Any callback may be null; several extractions may run at once.
    void UnZip(const std::string& zipFilePath, const std::string& outDirPath, const OnZipFinished& finished,
               const OnZipError& error, const OnZipProgress& progress);
    // Blocking; false (logged as "Unzip Data error: <why>") when the archive cannot be extracted.
    static bool UnZipData(const std::string& inputData, const std::string& outDirPath);
    // Blocking: the content of the archive's first entry; throws engine::IOException when there is
    // none or it cannot be read.
    static std::string UnZipData(const std::string& inputData);
    void Clean();
    size_t workerCount() const { return m_ZipWorkerList.size(); }

  protected:
    void Update() override;
    void OnDestroy() override { Clean(); }

  private:
    std::vector<std::shared_ptr<ZipWorker>> m_ZipWorkerList;
};

}  // namespace Velorn
