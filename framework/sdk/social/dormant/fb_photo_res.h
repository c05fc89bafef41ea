// FBPhotoRes: the resource kind "FBPhoto:" + photo address (a user id, optionally followed by
// "?" width "&" height) for a social user's profile picture. The picture is fetched once through
// the social client's graph request and cached as a JPEG file in the photo folder, named by the
// file-name hash of the address; later loads read that file, as long as it carries the mark of
// this address (the hash alone can be shared) - otherwise the picture is fetched again. Pooled;
// main thread only.
#pragma once
#include <string>

#include "framework/resources/loading/abstract_res.h"

namespace platform {
struct SocialResult;
}

namespace Velorn {

class FBPhotoRes : public AbstractRes {
  public:
    static constexpr const char* PREFIX_KEY = "FBPhoto:";
    static constexpr int kJpegQuality = 75;

    // The creator registered for names beginning "FBPhoto:".
    static IResPtr Allocate(const std::string& name);
    // "123?100&100".
    static std::string CreatePhotoURL(const std::string& userID, int width, int height);
    // The graph path of a photo address: "/<id>/picture", with "?width=<w>&height=<h>" when the
    // address gives both sizes; the id is percent-encoded.
    static std::string URL2FBGetParam(const std::string& url);

    // An empty address changes nothing.
    void SetUrl(const std::string& url);
    // "FBPhoto_" and the decimal file-name hash of the address.
    const std::string& hashCode() const { return m_HashCode; }
    std::string localResPath() const;
    bool needDownload() const { return refCount() > 0; }
    const std::string& url() const { return m_Url; }
    int fileSize() const { return 1; }
    void DeleteOldResFile() {}

    bool UnloadImage(bool flag) override { return false; }
    bool LoadSync() override { return false; }
    void LoadAsync() override;
    void Recycle2Cache() override { RecycleTo<FBPhotoRes>(); }
    // Reads the cache file (posted by the load when the file exists).
    engine::Routine StartIEnumeratorTask(std::function<void()> finishCallback) override;
    void OnCacheReset() override;

  protected:
    float CalculateProgress() const override { return 0; }
    void OnReleaseRes() override;

  private:
    void DoLoadWork();
    // The graph request for the picture.
    void RequestPhoto();
    void OnProfilePhotoCallback(const platform::SocialResult& result);
    void WriteCacheFile() const;

    std::string m_Url;
    std::string m_HashCode;
};

}  // namespace Velorn
