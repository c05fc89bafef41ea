/*
 * Drives one file download as a pooled object: after SetUpdateInfo, LoadAsync clears the old file
 * out of the way and hands the object to ResDownloader, which sees it as an IDownloadTask. Giving
 * up the resource takes the same task out of the downloader again.
 */
#include "framework/resources/loading/hot_update_res.h"

#include <filesystem>

#include "framework/core/log/log.h"
#include "framework/resources/download/res_downloader.h"
#include "framework/resources/loading/res_state.h"

namespace Velorn {

IResPtr HotUpdateRes::Allocate(const std::string& name) {
    std::shared_ptr<HotUpdateRes> res = ObjectPool<HotUpdateRes>::S()->Allocate();
    if (res) res->SetName(name);
    return res;
}

void HotUpdateRes::SetUpdateInfo(const std::string& localPath, const std::string& url, int fileSize,
                                 const OnDownloadValidCheck& checker) {
    m_LocalPath = localPath;
    m_Url = url;
    m_FileSize = fileSize;
    m_Checker = checker;
}

void HotUpdateRes::LoadAsync() {
    if (!CheckLoadAble() || m_Url.empty() || m_LocalPath.empty()) return;
    DoLoadWork();
}

void HotUpdateRes::DoLoadWork() {
    m_ResState = eResState::kLoading;
    m_TotalSize = 1;
    m_DownloadSize = 0;
    std::error_code ec;
    // A failed deletion is only logged; the download is queued all the same.
    if (std::filesystem::exists(m_LocalPath, ec)) std::filesystem::remove(m_LocalPath, ec);
    if (ec) Log::w("Could not delete {0}: {1}", m_LocalPath, ec.message());
    ResDownloader::S()->AddDownloadTask(std::dynamic_pointer_cast<IDownloadTask>(shared_from_this()));
}

void HotUpdateRes::SetDownloadProgress(int totalSize, int download) {
    // The added 1 keeps the divisor in CalculateProgress above zero for a total of 0. With a total
    // of 999 and 500 loaded, progress is 500 / 1000 = 0.5.
    m_TotalSize = totalSize + 1;
    m_DownloadSize = download;
}

void HotUpdateRes::OnReleaseRes() {
    ResDownloader::S()->RemoveDownloadTask(std::dynamic_pointer_cast<IDownloadTask>(shared_from_this()));
}

void HotUpdateRes::OnCacheReset() {
    m_LocalPath.clear();
    m_Url.clear();
    // Without a checker OnValidCheck accepts any content, so a reused object never applies the
    // check of its last download.
    m_Checker = nullptr;
    AbstractRes::OnCacheReset();
}

}  // namespace Velorn
