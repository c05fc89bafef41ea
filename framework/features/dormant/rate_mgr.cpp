#include "framework/features/dormant/rate_mgr.h"

#include "framework/tables/sdk_config.h"

namespace Velorn {

void RateMgr::OnSingletonInit() {
    if (!m_Handler) m_Handler = std::make_unique<Plugin::RateHandler_Android>();
}

bool RateMgr::RequestReviewCount(int frequency) {
    m_RateCount += 1;
    // A count of at least 1 is never a multiple of 0; the remainder is never asked for it.
    if (frequency == 0 || m_RateCount % frequency != 0) return false;
    m_Handler->RequestReview();
    return true;
}

void RateMgr::RequestReview() {
    m_Handler->RequestReview();
}

void RateMgr::OpenRatingPage() {
    m_Handler->OpenRatingPage();
}

bool RateMgr::IsInSandbox() {
    return m_Handler->IsInSandbox();
}

std::string RateMgr::iOS_App_ID() {
    return SDKConfig::S()->iosAppID;
}

std::string RateMgr::Android_App_ID() {
    return SDKConfig::S()->bundleIDAndroid;
}

}  // namespace Velorn
