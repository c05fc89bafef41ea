/*
 * Turns a finished fetch into a texture asset.
 */
#include "framework/resources/loading/net_image_res.h"

#include "engine/assets/texture.h"
#include "framework/core/log/log.h"

namespace Velorn {

void NetImageRes::LogNotDone(const std::string& address) const {
    Log::e("NetImageRes WWW Not Done! Url:{0}", address);
}

std::string NetImageRes::TakeResult(engine::UrlFetchOperation& fetch) {
    // On failure m_Asset is left as it was and the error text is returned; an empty string reports
    // success.
    std::shared_ptr<engine::Texture> texture = fetch.texture();
    if (!texture) return "the answer is not a PNG or JPEG image";
    m_Asset = std::move(texture);
    return {};
}

}  // namespace Velorn
