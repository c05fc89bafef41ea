#include "framework/resources/loading/download_task_res.h"

namespace Velorn {

void DownloadTaskRes::OnDownLoadResult(bool result) {
    if (!result) {
        OnResLoadFaild();
        return;
    }
    if (refCount() <= 0) {
        m_ResState = eResState::kWaiting;
        return;
    }
    OnDownloaded();
}

}  // namespace Velorn
