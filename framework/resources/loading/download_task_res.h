// DownloadTaskRes: the base of the resource kinds that are also download tasks: none loads
// synchronously, a task is wanted while somebody holds the resource, and a successful download of a
// resource nobody holds any more puts it back to waiting without telling its listeners.
#pragma once
#include <string>

#include "framework/resources/loading/abstract_res.h"
#include "framework/resources/download/i_download_task.h"

namespace Velorn {

class DownloadTaskRes : public AbstractRes, public IDownloadTask {
  public:
    bool LoadSync() override { return false; }
    bool UnloadImage(bool flag) override { return false; }

    bool needDownload() const override { return refCount() > 0; }
    void SetDownloadProgress(int totalSize, int download) override {}
    void DeleteOldResFile() override {}
    bool OnValidCheck(const std::string& raw) override { return true; }
    // False fails the load; true goes on with OnDownloaded while somebody holds the resource.
    void OnDownLoadResult(bool result) final;

  protected:
    virtual void OnDownloaded() = 0;
};

}  // namespace Velorn
