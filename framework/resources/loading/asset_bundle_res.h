// AssetBundleRes: one asset package file, opened from its downloaded copy when there is one.
// Its dependencies are the packages the asset-bundle table lists for it.
#pragma once
#include <optional>

#include "engine/assets/asset_bundle.h"
#include "framework/resources/loading/abstract_res.h"

namespace Velorn {

class AssetBundleRes : public AbstractRes {
  public:
    // Packages open now (diagnostics).
    static inline int s_ActiveCount = 0;

    static IResPtr Allocate(const std::string& name);

    std::shared_ptr<engine::AssetBundle> assetBundle() const;
    bool unloadFlag() const { return m_UnloadFlag; }

    bool LoadSync() override;
    void LoadAsync() override;
    engine::Routine StartIEnumeratorTask(std::function<void()> finishCallback) override;
    const std::vector<std::string>* GetDependResList() const override;
    bool UnloadImage(bool flag) override;
    void AcceptLoaderStrategySync(IResLoader* loader, IResLoaderStrategy* strategy) override;
    void AcceptLoaderStrategyAsync(IResLoader* loader, IResLoaderStrategy* strategy) override;
    void Recycle2Cache() override { RecycleTo<AssetBundleRes>(); }
    void OnCacheReset() override;

  protected:
    float CalculateProgress() const override;
    void OnReleaseRes() override;

  private:
    // The package file's path; empty (logged) when the name cannot be a file path.
    std::string PackagePath() const;
    void Opened(std::shared_ptr<engine::AssetBundle> bundle);

    bool m_UnloadFlag = true;
    std::optional<std::vector<std::string>> m_DependResList;
    std::shared_ptr<engine::AssetBundleCreateRequest> m_AssetBundleCreateRequest;
};

}  // namespace Velorn
