#include "framework/resources/loading/url_fetch_res.h"

#include <cstdint>

#include "framework/core/log/log.h"
#include "framework/resources/download/download_url_policy.h"
#include "framework/resources/files/file_path.h"
#include "framework/resources/loading/res_state.h"

namespace Velorn {

void UrlFetchRes::LoadAsync() {
    if (!CheckLoadAble() || m_Name.empty()) return;
    DoLoadWork();
}

void UrlFetchRes::DoLoadWork() {
    m_ResState = eResState::kLoading;
    OnDownLoadResult(true);
}

engine::Routine UrlFetchRes::StartIEnumeratorTask(std::function<void()> finishCallback) {
    auto self = shared_from_this();
    FinishOnce finish(std::move(finishCallback));
    std::string address = fetchUrl();
    if (refCount() <= 0 || m_Url.empty() || !DownloadUrlPolicy::Check(address)) {
        OnResLoadFaild();
        co_return;
    }
    auto fetch = engine::UrlFetchOperation::Get(address);
    m_WWW = fetch;
    auto over = [fetch] { return fetch->isDone() || fetch->isDisposed(); };
    co_await engine::WaitUntil{over};
    m_WWW.reset();
    if (!fetch->error().empty()) {
        Log::e("Res:{0}, WWW Errors:{1}", address, fetch->error());
        OnResLoadFaild();
    } else if (!fetch->isDone()) {
        LogNotDone(address);
        OnResLoadFaild();
    } else if (refCount() <= 0) {
        OnResLoadFaild();
    } else if (std::string missing = TakeResult(*fetch); !missing.empty()) {
        Log::e("Res:{0}, WWW Errors:{1}", address, missing);
        OnResLoadFaild();
    } else {
        resState(eResState::kReady);
    }
    fetch->Dispose();
}

void UrlFetchRes::OnReleaseRes() {
    if (m_Asset) {
        engine::Object::Destroy(m_Asset.get());
        m_Asset.reset();
    }
    m_RawAsset.reset();
}

void UrlFetchRes::OnCacheReset() {
    m_Url.clear();
    m_RawAsset.reset();
    m_WWW.reset();
    AbstractRes::OnCacheReset();
}

void NetUrlRes::SetUrl(const std::string& url) {
    if (url.empty()) return;
    m_Url = url;
    // FNV-1a: stable across runs and builds, unlike std::hash.
    uint32_t hash = 2166136261u;
    for (unsigned char c : url) {
        hash ^= c;
        hash *= 16777619u;
    }
    m_HashCode = Format("Photo_{0}", hash);
}

std::string NetUrlRes::localResPath() const {
    return FilePath::persistentDataPath4Photo() + m_HashCode;
}

void NetUrlRes::OnCacheReset() {
    m_HashCode.clear();
    UrlFetchRes::OnCacheReset();
}

}  // namespace Velorn
