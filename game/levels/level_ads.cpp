/*
 * Gathers the interstitial steps the level panels share, on top of AdsMgr, with the choice between
 * the two kinds of player left to the caller.
 */
#include "game/levels/level_ads.h"

#include "framework/ads/ads_mgr.h"
#include "framework/core/time/timer.h"
#include "framework/sdk/install_referrer_mgr.h"
#include "framework/ui/float_message.h"

namespace Halvane::Game::LevelAds {

bool IsNonOrganicUser() {
    return Velorn::InstallReferrerMgr::S()->isNonOrganicUser();
}

bool OrganicInterReady(int level) {
    // False here means "not by the organic route", not that no ad may come.
    if (IsNonOrganicUser()) return false;
    Velorn::AdsMgr* ads = Velorn::AdsMgr::S();
    return ads->IsTimeShowAble(level) && ads->IsInterReady(kInterPlacement);
}

void ShowAdComing() {
    Velorn::FloatMessage::S()->ShowMsg(std::string("Ad is coming..."));
}

void PlayInterAd(const std::string& tag, int level) {
    Velorn::AdsMgr::S()->PlayInterAd(tag, Velorn::Run<bool>([](bool) {}), level, kInterPlacement);
}

void PlayInterAdAfter(const std::string& tag, int level, float seconds) {
    // The tag is captured by value, since the caller's string may be gone when the timer fires.
    Velorn::Timer::S()->Post2Scale(Velorn::Run<int>([tag, level](int) { PlayInterAd(tag, level); }), seconds);
}

}  // namespace Halvane::Game::LevelAds
