#include "framework/ads/ads_mgr.h"

#include "framework/core/log.h"

namespace Velorn {

void AdsMgr::Init() {
    Log::i("Init[AdsMgr]");
}

void AdsMgr::InitRemoteInterCd(const std::string& value) {
    m_RemoteInterCd = value;
}

bool AdsMgr::IsTimeShowAble(int level) {
    // No pacing is configured yet, so no cooldown or opening level holds a show back.
    return true;
}

bool AdsMgr::IsInterReady(const std::string& placement) {
    return false;
}

void AdsMgr::PlayInterAd(const std::string& tag, const Run<bool>& callBack, int level,
                         const std::string& placement) {
    if (!IsTimeShowAble(level)) return;
    Log::i("PlayInterAd {0} {1}: not ready", tag, placement);
}

void AdsMgr::PlayInterAdWithGroup(const std::string& tag, int group, const Run<bool>& callBack, int level,
                                  const std::string& placement) {
    if (!IsTimeShowAble(level)) return;
    Log::i("PlayInterAdWithGroup {0} group {1} {2}: not ready", tag, group, placement);
}

void AdsMgr::PlayRewardAd(const std::string& tag, const Run<bool>& successCallBack,
                          const Run<>& failedCallBack, const std::string& placement) {
    Log::w("Sorry, the video is not ready yet. code: -1");
}

void AdsMgr::PlayRewardAdWithGroup(const std::string& tag, int group, const Run<bool>& successCallBack,
                                   const Run<>& failedCallBack) {
    Log::w("Sorry, the video is not ready yet. code: -2");
}

void AdsMgr::ShowBanner(const std::string& placement) {}
void AdsMgr::HideBanner(const std::string& placement) {}
void AdsMgr::ShowMRec(const std::string& placement, int type) {}
void AdsMgr::HideMRec(const std::string& placement) {}

}  // namespace Velorn
