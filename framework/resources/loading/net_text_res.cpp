#include "framework/resources/loading/net_text_res.h"

#include "framework/core/log/log.h"

namespace Velorn {

void NetTextRes::LogNotDone(const std::string& address) const {
    Log::e("NetTextRes WWW Not Done! Url:{0}", address);
}

std::string NetTextRes::TakeResult(engine::UrlFetchOperation& fetch) {
    // The bytes are the UTF-8 text as it came.
    m_RawAsset = fetch.bytes();
    return {};
}

}  // namespace Velorn
