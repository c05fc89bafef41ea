// ResDownloader: the download queue. It downloads its tasks one at a time through the URL
// downloader, the most recently added waiting task first, and gives each task its result once.
// A task that is no longer wanted when its turn comes, or that the URL downloader refuses to
// start, is answered false and the queue goes on. A plain singleton; main thread only.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/core/singletons/singleton.h"
#include "framework/resources/download/i_download_task.h"

namespace Velorn {

class ResDownloader : public TSingleton<ResDownloader> {
  public:
    using TaskPtr = std::shared_ptr<IDownloadTask>;

    // A null task is ignored.
    void AddDownloadTask(const TaskPtr& task);
    // True when the task's local path was queued (or running): it is forgotten. A running
    // download is not stopped; its result still reaches the task.
    bool RemoveDownloadTask(const TaskPtr& task);
    bool HasDownloadTask(const TaskPtr& task) const;

    const TaskPtr& downloadingTask() const { return m_DownloadingTask; }
    size_t waitingCount() const { return m_WaitDownloadList.size(); }

  private:
    friend class TSingleton<ResDownloader>;
    ResDownloader() = default;

    void TryStartNextTask();
    TaskPtr TakeNextTask();
    void OnDownloadProgress(int download, int totalFileLenght);
    void OnDownloadError(const std::string& errorMsg);
    void OnDownloadFinished(const std::string& fileName, int download, int totalFileLenght);

    std::unordered_map<std::string, TaskPtr> m_AllDownloadTaskMap;
    std::vector<TaskPtr> m_WaitDownloadList;
    TaskPtr m_DownloadingTask;
};

}  // namespace Velorn
