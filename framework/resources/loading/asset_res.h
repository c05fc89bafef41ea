// AssetRes: one asset inside an asset package; it depends on that package, which must be open
// before the asset loads. SceneRes derives from it.
#pragma once
#include <optional>

#include "engine/assets/asset_bundle.h"
#include "framework/resources/loading/base_res.h"

namespace Velorn {

class AssetBundleRes;

class AssetRes : public BaseRes {
  public:
    static IResPtr Allocate(const std::string& name);

    // The package that holds the asset, or empty when the table names none.
    std::string assetBundleName() const;

    bool LoadSync() override;
    void LoadAsync() override;
    engine::Routine StartIEnumeratorTask(std::function<void()> finishCallback) override;
    const std::vector<std::string>* GetDependResList() const override;
    void AcceptLoaderStrategySync(IResLoader* loader, IResLoaderStrategy* strategy) override;
    void AcceptLoaderStrategyAsync(IResLoader* loader, IResLoaderStrategy* strategy) override;
    void Recycle2Cache() override { RecycleTo<AssetRes>(); }
    void OnCacheReset() override;

  protected:
    float CalculateProgress() const override;
    void InitAssetBundleName();
    // The open package of this asset, or nullptr with the error line.
    std::shared_ptr<engine::AssetBundle> FindOpenPackage() const;

    std::optional<std::vector<std::string>> m_AssetBundleArray;

  private:
    std::shared_ptr<engine::AssetBundleRequest> m_AssetBundleRequest;
};

}  // namespace Velorn
