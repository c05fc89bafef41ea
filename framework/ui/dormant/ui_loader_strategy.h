// UILoaderStrategy: once a user-interface asset bundle is loaded, every asset it holds is queued on
// the loader that loaded it, ahead of what waits there.
#pragma once
#include "framework/core/singletons/singleton.h"
#include "framework/resources/loading/res_loader_strategy.h"

namespace Velorn {

class UILoaderStrategy : public TSingleton<UILoaderStrategy>, public AbstractResLoaderStrategy {
  public:
    using AbstractResLoaderStrategy::OnAsyncLoadFinish;
    using AbstractResLoaderStrategy::OnSyncLoadFinish;
    void OnSyncLoadFinish(IResLoader* loader, AssetBundleRes* res) override;
    void OnAsyncLoadFinish(IResLoader* loader, AssetBundleRes* res) override;

  private:
    static void QueueBundleAssets(IResLoader* loader, AssetBundleRes* res);
};

}  // namespace Velorn
