// What the level panels share about interstitials: a non-organic player gets the request at once,
// without a toast and without asking whether an ad is ready; an organic player only when the pacing
// allows it and one is ready, after the toast and a delay.
#pragma once
#include <string>

namespace Halvane::Game::LevelAds {

constexpr const char* kInterPlacement = "Inter0";
constexpr const char* kRewardPlacement = "Reward0";

bool IsNonOrganicUser();
// An organic player's interstitial may come: the pacing allows one at `level` and one is ready.
bool OrganicInterReady(int level);
// The toast that announces an interstitial.
void ShowAdComing();
// Requests the interstitial `tag` now.
void PlayInterAd(const std::string& tag, int level);
// Requests it after `seconds` of game time, whatever becomes of the caller meanwhile.
void PlayInterAdAfter(const std::string& tag, int level, float seconds);

}  // namespace Halvane::Game::LevelAds
