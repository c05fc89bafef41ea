/*
 * Switches LineCreator off on waking and on again when the tips have finished.
 */
#include "game/levels/smallgames/love_ball_mgr.h"

namespace Halvane::Game {

void LoveBallMgr::Awake() {
    SmallGameMgrBase::Awake();
    if (LineCreator) LineCreator->SetActive(false);
}

void LoveBallMgr::OnSmallGameTipsShowFinishedCallBack(int key, const engine::ObjectArray& param) {
    // With the flag already set, neither the base nor LineCreator is touched.
    if (m_IsReceiveSmallGameTipMsg) return;
    SmallGameMgrBase::OnSmallGameTipsShowFinishedCallBack(key, param);
    if (LineCreator) LineCreator->SetActive(true);
}

}  // namespace Halvane::Game
