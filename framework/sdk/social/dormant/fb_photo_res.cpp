#include "framework/sdk/social/dormant/fb_photo_res.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/assets/texture.h"
#include "engine/io/file_io.h"
#include "engine/io/url_fetch.h"
#include "engine/render/jpeg_encoder.h"
#include "framework/core/extensions/helper.h"
#include "framework/core/log/log.h"
#include "framework/resources/saves/data_class_handler.h"
#include "framework/resources/files/file_path.h"
#include "framework/resources/loading/res_state.h"
#include "framework/sdk/social/dormant/photo_cache_file.h"
#include "platform/social/social_client.h"

namespace Velorn {

IResPtr FBPhotoRes::Allocate(const std::string& name) {
    std::shared_ptr<FBPhotoRes> res = ObjectPool<FBPhotoRes>::S()->Allocate();
    if (!res) return nullptr;
    res->SetName(name);
    res->SetUrl(name.size() > 8 ? name.substr(8) : std::string());
    return res;
}

std::string FBPhotoRes::CreatePhotoURL(const std::string& userID, int width, int height) {
    return Format("{0}?{1}&{2}", userID, width, height);
}

std::string FBPhotoRes::URL2FBGetParam(const std::string& url) {
    size_t question = url.find('?');
    std::string id = engine::UrlFetch::EscapePathSegment(std::string_view(url).substr(0, question));
    if (question == std::string::npos) return Format("/{0}/picture", id);
    std::vector<int> size = Helper::String2IntArray(std::string_view(url).substr(question + 1), "&");
    // An address without both sizes asks for the picture as the network sizes it.
    if (size.size() < 2) return Format("/{0}/picture", id);
    return Format("/{0}/picture?width={1}&height={2}", id, size[0], size[1]);
}

void FBPhotoRes::SetUrl(const std::string& url) {
    if (url.empty()) return;
    m_Url = url;
    m_HashCode = Format("FBPhoto_{0}", DataClassFiles::NameHash(url));
}

std::string FBPhotoRes::localResPath() const {
    return FilePath::persistentDataPath4Photo() + m_HashCode;
}

void FBPhotoRes::LoadAsync() {
    if (!CheckLoadAble() || m_Name.empty()) return;
    DoLoadWork();
}

void FBPhotoRes::DoLoadWork() {
    m_ResState = eResState::kLoading;
    // A bare prefix names no user: there is nothing to ask the network for.
    if (m_Url.empty()) {
        OnResLoadFaild();
        return;
    }
    if (engine::FileIo::Exists(localResPath())) {
        PostLoadTask();
    } else {
        RequestPhoto();
    }
}

void FBPhotoRes::RequestPhoto() {
    auto self = std::static_pointer_cast<FBPhotoRes>(shared_from_this());
    platform::SocialClient::API(URL2FBGetParam(m_Url), platform::SocialClient::HttpMethod::GET,
                                [self, asked = m_Url](const platform::SocialResult& result) {
                                    // A pooled object may stand for another address by the time the
                                    // answer comes: that address's photo is not this one.
                                    if (self->m_Url == asked) self->OnProfilePhotoCallback(result);
                                });
}

void FBPhotoRes::OnProfilePhotoCallback(const platform::SocialResult& result) {
    if (m_ResState != eResState::kLoading) return;
    if (!result.error.empty() || !result.texture) {
        OnResLoadFaild();
        return;
    }
    m_Asset = result.texture;
    WriteCacheFile();
    resState(eResState::kReady);
}

void FBPhotoRes::WriteCacheFile() const {
    std::string path = localResPath();
    try {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        auto texture = std::dynamic_pointer_cast<engine::Texture>(m_Asset);
        std::optional<std::string> jpeg =
            texture ? engine::JpegEncoder::Encode(*texture, kJpegQuality) : std::nullopt;
        if (!jpeg) throw std::runtime_error("the profile photo could not be encoded as JPEG");
        std::optional<std::string> marked = PhotoCacheFile::Marked(*jpeg, m_Url);
        if (!marked)
            throw std::runtime_error("the profile photo's address is too long to be kept with its file");
        std::string error;
        // Written aside and moved into place: no partly written file is ever left.
        if (!engine::FileIo::WriteAtomic(path, *marked, &error))
            throw std::runtime_error("the profile photo could not be written to " + path + ": " + error);
    } catch (const std::exception& e) {
        Log::e(e);
    }
}

engine::Routine FBPhotoRes::StartIEnumeratorTask(std::function<void()> finishCallback) {
    auto self = shared_from_this();
    FinishOnce finish(std::move(finishCallback));
    if (refCount() <= 0) {
        OnResLoadFaild();
        co_return;
    }
    auto www = engine::UrlFetchOperation::Get(engine::UrlFetch::FileUrl(localResPath()));
    auto over = [www] { return www->isDone() || www->isDisposed(); };
    co_await engine::WaitUntil{over};
    if (!www->error().empty()) {
        Log::e("WWW Error:{0}", www->error());
        OnResLoadFaild();
        co_return;
    }
    if (!www->isDone()) {
        Log::e("FBPhoto WWW Not Done! Url:{0}", m_Url);
        OnResLoadFaild();
        finish();
        www->Dispose();
        co_return;
    }
    if (refCount() <= 0) {
        OnResLoadFaild();
        finish();
        www->Dispose();
        co_return;
    }
    std::shared_ptr<engine::Texture> picture;
    if (PhotoCacheFile::OwnerOf(www->bytes()) == m_Url) picture = www->texture();
    www->Dispose();
    if (!picture) {
        Log::w("The cached photo {0} is not a picture of its address; fetching it again", m_HashCode);
        finish();
        RequestPhoto();
        co_return;
    }
    m_Asset = std::move(picture);
    resState(eResState::kReady);
}

void FBPhotoRes::OnReleaseRes() {
    if (!m_Asset) return;
    engine::Object::Destroy(m_Asset.get());
    m_Asset.reset();
}

void FBPhotoRes::OnCacheReset() {
    // A pooled object named again without an address must not keep the last user's photo.
    m_Url.clear();
    m_HashCode.clear();
    AbstractRes::OnCacheReset();
}

}  // namespace Velorn
