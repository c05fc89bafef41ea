/*
 * Wakes pop ads for two positions, alternating the ad type at each and taking the cool-downs from
 * per-position tables of seconds.
 */
#include "game/shell/dormant/ads/ad_time_control.h"

#include <algorithm>

#include "game/shell/ads/pop_ad_mgr.h"

namespace Halvane::Game {

void AdTimeControl::OnSingletonInit() {
    m_AdTimeDic = {{1, 60}, {2, 40}};
    m_AdTimeDiclimitMax = {{1, 120}, {2, 60}};
    m_AdTimeDiclimitMin = {{1, 90}, {2, 40}};
    m_AdTimeDicStart = {{1, 90}, {2, 40}};
}

void AdTimeControl::StartPopAd() {
    StartPostion1Ad();
    StartPostion2Ad();
}

void AdTimeControl::StartPostion1Ad() {
    AdType type = _1PostionID == 2 ? AdType::SummonPowerUp : AdType::PowerUp;
    // The first wake at position 1 waits 60 seconds; the line below then sets 90 for later ones.
    PopAdMgr::S()->AwakePopAd(type, m_AdTimeDic[1]);
    m_AdTimeDic[1] = m_AdTimeDicStart[1];
    _1PostionID = _1PostionID == 1 ? 2 : 1;
}

void AdTimeControl::StartPostion2Ad() {
    AdType type = _2PostionID == 3   ? AdType::Supply
                  : _2PostionID == 2 ? AdType::SummonReinforcements
                                     : AdType::SummonGiant;
    PopAdMgr::S()->AwakePopAd(type, m_AdTimeDic[2]);
    m_AdTimeDic[2] = m_AdTimeDicStart[2];
    _2PostionID = _2PostionID == 1 ? 2 : 1;
}

void AdTimeControl::AddPositionTime(int position, int seconds) {
    // Other positions stop here, since operator[] would insert zero entries for them.
    if (position != 1 && position != 2) return;
    int& start = m_AdTimeDicStart[position];
    // At position 1, adding 20 to 90 gives 110; another 20 makes 130, which is clamped to 120.
    start = std::clamp(start + seconds, m_AdTimeDiclimitMin[position], m_AdTimeDiclimitMax[position]);
    // Copied before the start call so the ad woken here already uses the new time.
    m_AdTimeDic[position] = start;
    if (position == 1)
        StartPostion1Ad();
    else
        StartPostion2Ad();
}

}  // namespace Halvane::Game
