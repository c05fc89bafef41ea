/*
 * Keeps the waiting tasks in a list and takes them from its end, handing one at a time to
 * WWWDownloader. A map keyed by local path records which paths are still queued or running, and
 * the running task is held apart in m_DownloadingTask, which acts as the busy mark. The
 * downloader's error and finish callbacks give the task its result, free that mark and call
 * TryStartNextTask again, so each ending starts the next download. Task callbacks may add or
 * remove tasks from inside these steps, so the code checks its state again after calling them.
 */
#include "framework/resources/download/res_downloader.h"

#include <algorithm>

#include "framework/core/log/log.h"
#include "framework/resources/download/www_downloader.h"

namespace Velorn {

void ResDownloader::AddDownloadTask(const TaskPtr& task) {
    if (!task) return;
    m_AllDownloadTaskMap[task->localResPath()] = task;
    m_WaitDownloadList.push_back(task);
    TryStartNextTask();
}

bool ResDownloader::RemoveDownloadTask(const TaskPtr& task) {
    if (!task) return false;
    auto it = m_AllDownloadTaskMap.find(task->localResPath());
    if (it == m_AllDownloadTaskMap.end()) return false;
    m_AllDownloadTaskMap.erase(it);
    std::erase(m_WaitDownloadList, task);
    return true;
}

bool ResDownloader::HasDownloadTask(const TaskPtr& task) const {
    return task && m_AllDownloadTaskMap.contains(task->localResPath());
}

void ResDownloader::TryStartNextTask() {
    // Results given here may queue new tasks, which then start themselves: after each one the
    // queue checks whether a download is running before it takes another.
    while (!m_DownloadingTask) {
        TaskPtr next = TakeNextTask();
        // TakeNextTask returns null both when nothing waits and when a result it gave led to a new
        // download. In the second case that download owns the downloader, and this call has
        // nothing left to do.
        if (m_DownloadingTask) return;
        WWWDownloader* downloader = WWWDownloader::TryS();
        if (!next) {
            // With the queue empty, the last fetch and the callbacks bound to this object are
            // released.
            if (downloader) downloader->Clear();
            return;
        }
        m_DownloadingTask = next;
        bool started =
            downloader &&
            downloader->AddDownloadTask(
                next->url(), next->localResPath(), next->fileSize(),
                engine::Bind(this, &ResDownloader::OnDownloadProgress),
                engine::Bind(this, &ResDownloader::OnDownloadError),
                engine::Bind(this, &ResDownloader::OnDownloadFinished), nullptr,
                OnDownloadValidCheck([next](const std::string& raw) { return next->OnValidCheck(raw); }),
                next->logError());
        if (started) {
            next->DeleteOldResFile();
            return;
        }
        // A task the URL downloader would not start fails, so that it does not hold up the queue.
        m_AllDownloadTaskMap.erase(next->localResPath());
        // Freed before the result is given, so a task added from inside the callback can start at
        // once; the loop condition then sees it running and stops.
        m_DownloadingTask.reset();
        next->OnDownLoadResult(false);
    }
}

ResDownloader::TaskPtr ResDownloader::TakeNextTask() {
    // Walks from the end: with A, B and C waiting, i starts at 3, becomes 2 in the test and picks
    // C.
    for (size_t i = m_WaitDownloadList.size(); i-- > 0;) {
        TaskPtr task = m_WaitDownloadList[i];
        m_WaitDownloadList.erase(m_WaitDownloadList.begin() + static_cast<std::ptrdiff_t>(i));
        if (task->needDownload()) return task;
        m_AllDownloadTaskMap.erase(task->localResPath());
        task->OnDownLoadResult(false);
        if (m_DownloadingTask) return nullptr;
        // The callback may have removed waiting tasks. If i was 5 and only 2 remain, i becomes 2
        // and the next pass reads index 1 instead of running past the end.
        i = std::min(i, m_WaitDownloadList.size());
    }
    return nullptr;
}

void ResDownloader::OnDownloadProgress(int download, int totalFileLenght) {
    if (m_DownloadingTask) m_DownloadingTask->SetDownloadProgress(totalFileLenght, download);
}

void ResDownloader::OnDownloadError(const std::string& errorMsg) {
    if (!m_DownloadingTask) {
        TryStartNextTask();
        return;
    }
    Log::i("ResDownloader: Downloading Error:{0}", errorMsg);
    TaskPtr task = m_DownloadingTask;
    m_AllDownloadTaskMap.erase(task->localResPath());
    // Given while m_DownloadingTask is still set, so a task added from the callback only joins the
    // list; the call after the reset starts it.
    task->OnDownLoadResult(false);
    m_DownloadingTask.reset();
    TryStartNextTask();
}

void ResDownloader::OnDownloadFinished(const std::string& fileName, int download, int totalFileLenght) {
    if (!m_DownloadingTask) {
        Log::e("ResDownloader: Error, Current Res Begin Download Is Null...");
        TryStartNextTask();
        return;
    }
    if (fileName != m_DownloadingTask->localResPath()) {
        Log::e("ResDownloader: Error, Not Current Res Begin Download...");
        m_DownloadingTask.reset();
        TryStartNextTask();
        return;
    }
    TaskPtr task = m_DownloadingTask;
    m_AllDownloadTaskMap.erase(task->localResPath());
    task->OnDownLoadResult(true);
    m_DownloadingTask.reset();
    TryStartNextTask();
}

}  // namespace Velorn
