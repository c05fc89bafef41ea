/*
 * Runs each file extraction on its own thread and reports it through callbacks made from the
 * manager's Update. UnZip starts a worker; its thread writes counters, flags and an error message,
 * while Update polls each worker and drops it once its end was reported. The finish flag is stored
 * last with release and read with acquire, which is what makes the plain message string readable
 * on the main thread. The in-memory operations skip the workers and run on the caller's thread.
 */
#include "framework/resources/hotupdate/zip_mgr.h"

#include <algorithm>

#include "framework/core/log/log.h"
#include "framework/resources/hotupdate/zip_reader.h"

namespace Velorn {

ZipMgr::ZipWorker::ZipWorker(std::string zipFilePath, std::string outDirPath, OnZipFinished finished,
                             OnZipError error, OnZipProgress progress)
    : m_ZipFilePath(std::move(zipFilePath)),
      m_OutDirPath(std::move(outDirPath)),
      m_OnZipFinished(std::move(finished)),
      m_OnZipError(std::move(error)),
      m_OnZipProgress(std::move(progress)) {}

ZipMgr::ZipWorker::~ZipWorker() {
    // The thread uses this object through a raw `this` and must be joined first; destroying a
    // joinable std::thread would also end the program.
    Cancel();
}

void ZipMgr::ZipWorker::Start() {
    if (!m_Thread.joinable()) m_Thread = std::thread([this] { Work(); });
}

void ZipMgr::ZipWorker::Cancel() {
    // The extraction reads this flag before each piece, so the join below waits for the piece in
    // hand, not the whole archive. The joinable test lets Cancel run again from the destructor.
    m_Cancel.store(true, std::memory_order_release);
    if (m_Thread.joinable()) m_Thread.join();
}

void ZipMgr::ZipWorker::Work() {
    try {
        // The archive is opened once just for the count, so progress has its total before the
        // first entry is done.
        m_FileTotalCount.store(ZipReader::CountEntries(m_ZipFilePath), std::memory_order_relaxed);
        ZipReader::Progress progress;
        progress.onBytes = [this](int64_t processed, int64_t size) {
            m_CurFileProcessByteCount.store(processed, std::memory_order_relaxed);
            m_CurFileTotalByteCount.store(size > 0 ? size : processed, std::memory_order_relaxed);
        };
        progress.onEntryDone = [this] { m_FileCompletedCount.fetch_add(1, std::memory_order_relaxed); };
        progress.cancel = &m_Cancel;
        ZipReader::ExtractToFolder(m_ZipFilePath, m_OutDirPath, maxUnzipBytes.load(), progress);
    } catch (const std::exception& e) {
        Log::e("{0}", e.what());
        m_ErrorMsg = e.what();
        m_IsError.store(true, std::memory_order_relaxed);
    }
    // Must stay the last store: a reader that sees it also sees the message and the error flag
    // written above.
    m_IsFinish.store(true, std::memory_order_release);
}

float ZipMgr::ZipWorker::progress() const {
    int64_t total = m_FileTotalCount.load(std::memory_order_relaxed);
    // A single entry is measured in bytes, several in finished entries: 65536 of 262144 bytes
    // gives 0.25, and so do 3 of 12 entries.
    if (total == 1) {
        int64_t processed = m_CurFileProcessByteCount.load(std::memory_order_relaxed);
        int64_t size = m_CurFileTotalByteCount.load(std::memory_order_relaxed);
        if (processed == 0) return 0;
        if (size == 0) return 1;
        return static_cast<float>(static_cast<double>(processed) / static_cast<double>(size));
    }
    int64_t completed = m_FileCompletedCount.load(std::memory_order_relaxed);
    if (completed == 0) return 0;
    if (total == 0) return 1;
    return static_cast<float>(static_cast<double>(completed) / static_cast<double>(total));
}

bool ZipMgr::ZipWorker::Update() {
    // Read first: what the thread published with the flag (message, counters) is then visible.
    bool finished = isFinish();
    if (finished && m_IsError.load(std::memory_order_relaxed)) {
        // The callbacks are cleared before the call, so the end is reported once even if the
        // callback leads back here, and what they captured is released.
        OnZipError error = m_OnZipError;
        m_OnZipFinished = nullptr;
        m_OnZipError = nullptr;
        m_OnZipProgress = nullptr;
        if (error) error(m_ZipFilePath, m_OutDirPath, m_ErrorMsg);
        return true;
    }
    // Also runs in the finishing frame, so a last progress report comes before the finished
    // callback.
    if (m_OnZipProgress) {
        OnZipProgress callback = m_OnZipProgress;
        callback(m_ZipFilePath, m_OutDirPath, progress());
    }
    if (finished) {
        OnZipFinished callback = m_OnZipFinished;
        m_OnZipFinished = nullptr;
        m_OnZipError = nullptr;
        m_OnZipProgress = nullptr;
        if (callback) callback(m_ZipFilePath, m_OutDirPath);
    }
    return finished;
}

void ZipMgr::UnZip(const std::string& zipFilePath, const std::string& outDirPath,
                   const OnZipFinished& finished, const OnZipError& error, const OnZipProgress& progress) {
    auto worker = std::make_shared<ZipWorker>(zipFilePath, outDirPath, finished, error, progress);
    // No callback comes from inside this call; the first can come when Update reaches the worker.
    worker->Start();
    m_ZipWorkerList.push_back(std::move(worker));
}

bool ZipMgr::UnZipData(const std::string& inputData, const std::string& outDirPath) {
    try {
        ZipReader::ExtractDataToFolder(inputData, outDirPath, maxUnzipBytes.load());
        return true;
    } catch (const std::exception& e) {
        Log::e("Unzip Data error: {0}", e.what());
        return false;
    }
}

std::string ZipMgr::UnZipData(const std::string& inputData) {
    // Unlike the overload above, errors pass on to the caller.
    return ZipReader::ReadEntry(inputData, 0, maxUnzipBytes.load());
}

void ZipMgr::Update() {
    // Walked from the last worker to the first; a callback may start (append) or clean workers,
    // so each step takes its worker by index and checks it is still there.
    for (size_t i = m_ZipWorkerList.size(); i-- > 0;) {
        // A callback that cleaned the list can leave it shorter than the walk's index.
        if (i >= m_ZipWorkerList.size()) continue;
        // This copy keeps the worker alive while its callback runs, even if the callback calls
        // Clean.
        std::shared_ptr<ZipWorker> worker = m_ZipWorkerList[i];
        // The state this update acted on decides: a thread that ends meanwhile is seen next frame.
        if (!worker->Update()) continue;
        worker->Stop();
        // Searched by identity, since the callback may have changed the list and the old index
        // could name another worker.
        auto it = std::find(m_ZipWorkerList.begin(), m_ZipWorkerList.end(), worker);
        if (it != m_ZipWorkerList.end()) m_ZipWorkerList.erase(it);
    }
}

void ZipMgr::Clean() {
    // Taken out of the member first, so the list is already empty while the joins below block.
    std::vector<std::shared_ptr<ZipWorker>> workers = std::move(m_ZipWorkerList);
    m_ZipWorkerList.clear();
    for (auto& worker : workers)
        worker->Cancel();
}

}  // namespace Velorn
