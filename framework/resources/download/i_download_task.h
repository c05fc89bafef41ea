// IDownloadTask: one file that the download queue fetches and writes to a local path; the queue
// asks it whether it is still wanted, reports progress and gives it its result once.
#pragma once
#include <string>

namespace Velorn {

class IDownloadTask {
  public:
    virtual ~IDownloadTask() = default;
    // Where the file is written; also the task's key in the queue.
    virtual std::string localResPath() const = 0;
    // False: the task is no longer wanted.
    virtual bool needDownload() const = 0;
    virtual std::string url() const = 0;
    // Expected size in bytes, used only for progress.
    virtual int fileSize() const = 0;
    // Whether fetch errors are logged and carry a message.
    virtual bool logError() const = 0;
    virtual void SetDownloadProgress(int totalSize, int download) = 0;
    // Called right after the task's download has started.
    virtual void DeleteOldResFile() = 0;
    // The final result, given at most once.
    virtual void OnDownLoadResult(bool result) = 0;
    // The content check of the received bytes.
    virtual bool OnValidCheck(const std::string& raw) = 0;
};

}  // namespace Velorn
