// HotUpdateRes: a file downloaded to a local path through the download queue. Its name is
// "HotUpdateRes:" + an asset name; SetUpdateInfo supplies path, address, expected size and content
// check before the load starts. A ready resource holds nothing: its product is the file.
#pragma once
#include <string>

#include "framework/resources/loading/download_task_res.h"
#include "framework/resources/download/www_downloader.h"

namespace Velorn {

class HotUpdateRes : public DownloadTaskRes {
  public:
    static constexpr const char* PREFIX_KEY = "HotUpdateRes:";

    static IResPtr Allocate(const std::string& name);
    void SetUpdateInfo(const std::string& localPath, const std::string& url, int fileSize,
                       const OnDownloadValidCheck& checker);

    // Needs kWaiting and a non-empty address and path; otherwise nothing happens.
    void LoadAsync() override;
    // The start without the entry checks: the old file is deleted and the task queued.
    void DoLoadWork();
    void Recycle2Cache() override { RecycleTo<HotUpdateRes>(); }
    void OnCacheReset() override;

    std::string localResPath() const override { return m_LocalPath; }
    std::string url() const override { return m_Url; }
    int fileSize() const override { return m_FileSize; }
    bool logError() const override { return false; }
    void SetDownloadProgress(int totalSize, int download) override;
    bool OnValidCheck(const std::string& raw) override { return !m_Checker || m_Checker(raw); }

  protected:
    void OnDownloaded() override { resState(eResState::kReady); }
    float CalculateProgress() const override {
        return static_cast<float>(m_DownloadSize) / static_cast<float>(m_TotalSize);
    }
    void OnReleaseRes() override;

  private:
    std::string m_Url;
    int m_TotalSize = 1;
    int m_DownloadSize = 0;
    std::string m_LocalPath;
    int m_FileSize = 0;
    OnDownloadValidCheck m_Checker;
};

}  // namespace Velorn
