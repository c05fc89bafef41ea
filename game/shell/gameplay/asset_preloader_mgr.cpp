/*
 * Starts each new preloader once and keeps it in the list whose size IsPreloaderDone compares with
 * the count of finished ones.
 */
#include "game/shell/gameplay/asset_preloader_mgr.h"

#include <algorithm>

#include "framework/core/log/log.h"

namespace Halvane::Game {

void AssetPreloaderMgr::Init() {
    Velorn::Log::i("Asset preloader start........");
}

void AssetPreloaderMgr::AddAssetPreloader(const std::shared_ptr<IAssetPreloader>& preloader) {
    if (!preloader || std::find(m_AssetPreloaderList.begin(), m_AssetPreloaderList.end(), preloader) !=
                          m_AssetPreloaderList.end())
        return;
    // A preloader that reports done inside this call gives 1 done against 0 listed, then 1 against
    // 1 after the push, so the count still agrees.
    preloader->StartPreload();
    m_AssetPreloaderList.push_back(preloader);
}

}  // namespace Halvane::Game
