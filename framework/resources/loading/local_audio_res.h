// LocalAudioRes: an audio file on the device ("LocalMusic:" + file path), read through the engine's
// URL fetch as "file://" + the path (percent-encoded); its asset is the decoded audio clip.
#pragma once
#include <string>

#include "framework/resources/loading/url_fetch_res.h"

namespace Velorn {

class LocalAudioRes : public UrlFetchRes {
  public:
    static constexpr const char* PREFIX_KEY = "LocalMusic:";

    static IResPtr Allocate(const std::string& name) { return AllocateNamed<LocalAudioRes>(name); }
    // An empty path changes nothing.
    void SetUrl(const std::string& path);

    std::string localResPath() const override { return m_Url; }
    void Recycle2Cache() override { RecycleTo<LocalAudioRes>(); }

  protected:
    std::string fetchUrl() const override { return engine::UrlFetch::FileUrl(m_Url); }
    void LogNotDone(const std::string& address) const override;
    std::string TakeResult(engine::UrlFetchOperation& fetch) override;
};

}  // namespace Velorn
