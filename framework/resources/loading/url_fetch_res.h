// UrlFetchRes: the common load of the resource kinds whose content comes from the engine's URL
// fetch (network images and texts, local audio files). A load is posted to the resource manager's
// routine queue, fetches while somebody holds the resource (only from addresses DownloadUrlPolicy
// allows), keeps the product in memory only and tells the listeners once. The kinds are download tasks too,
// for the download queue, which never gets them in this program.
#pragma once
#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "engine/io/url_fetch.h"
#include "framework/resources/loading/download_task_res.h"

namespace Velorn {

class UrlFetchRes : public DownloadTaskRes {
  public:
    void LoadAsync() override;
    // The start of a load without the entry checks.
    void DoLoadWork();
    std::any rawAsset() const override { return m_RawAsset; }
    engine::Routine StartIEnumeratorTask(std::function<void()> finishCallback) override;

    std::string url() const override { return m_Url; }
    int fileSize() const override { return 1; }
    bool logError() const override { return true; }
    void OnCacheReset() override;

  protected:
    // Takes an object from kind K's pool, names it and gives it the address part of the name.
    template <class K>
    static IResPtr AllocateNamed(const std::string& name) {
        std::shared_ptr<K> res = ObjectPool<K>::S()->Allocate();
        if (!res) return nullptr;
        res->SetName(name);
        res->SetUrl(name.substr(std::min(name.size(), std::string_view(K::PREFIX_KEY).size())));
        return res;
    }
    // The address the engine fetches.
    virtual std::string fetchUrl() const { return m_Url; }
    virtual void LogNotDone(const std::string& address) const = 0;
    // Takes the product of a finished fetch; answers why there is none, or an empty text.
    virtual std::string TakeResult(engine::UrlFetchOperation& fetch) = 0;

    // Hands the load to the resource manager's routine queue.
    void OnDownloaded() override { PostLoadTask(); }
    float CalculateProgress() const override { return m_WWW ? m_WWW->progress() : 0.0f; }
    void OnReleaseRes() override;

    std::string m_Url;
    std::any m_RawAsset;
    std::shared_ptr<engine::UrlFetchOperation> m_WWW;
};

// The network kinds: the address is a URL, and the task's file name is a hash of it.
class NetUrlRes : public UrlFetchRes {
  public:
    // An empty address changes nothing.
    void SetUrl(const std::string& url);
    // "Photo_" and a decimal hash of the address.
    const std::string& hashCode() const { return m_HashCode; }
    std::string localResPath() const override;
    void OnCacheReset() override;

  private:
    std::string m_HashCode;
};

}  // namespace Velorn
