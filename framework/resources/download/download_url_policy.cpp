/*
 * Leaves the decision on an address to engine::SecureAddress; IsAllowed answers silently, while
 * Check also logs a refusal.
 */
#include "framework/resources/download/download_url_policy.h"

#include "engine/io/secure_address.h"
#include "framework/core/log/log.h"

namespace Velorn {

bool DownloadUrlPolicy::IsAllowed(std::string_view url) {
    return engine::SecureAddress::IsAllowed(url);
}

bool DownloadUrlPolicy::Check(std::string_view url) {
    if (IsAllowed(url)) return true;
    Log::e("Download refused, not a secure address: {0}", url);
    return false;
}

}  // namespace Velorn
