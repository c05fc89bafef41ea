// AssetPreloaderMgr: the asset preloader the gameplay start-up polls before its first panel. It is
// done once every registered preloader has reported; with none registered it is done at once. A
// plain singleton; main thread only.
#pragma once
#include <memory>
#include <vector>

#include "framework/core/singletons/singleton.h"

namespace Halvane::Game {

class IAssetPreloader {
  public:
    virtual ~IAssetPreloader() = default;
    virtual void StartPreload() = 0;
};

class AssetPreloaderMgr : public Velorn::TSingleton<AssetPreloaderMgr> {
  public:
    void Init();
    // A preloader already registered is ignored; a new one starts before it joins the list.
    void AddAssetPreloader(const std::shared_ptr<IAssetPreloader>& preloader);
    bool IsPreloaderDone() const { return m_LoadDoneCount >= static_cast<int>(m_AssetPreloaderList.size()); }
    // Called by a preloader when it has finished.
    void OnLoadDone() { ++m_LoadDoneCount; }

  private:
    std::vector<std::shared_ptr<IAssetPreloader>> m_AssetPreloaderList;
    int m_LoadDoneCount = 0;
};

}  // namespace Halvane::Game
