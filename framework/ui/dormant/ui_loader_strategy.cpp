#include "framework/ui/dormant/ui_loader_strategy.h"

#include "engine/assets/asset_bundle.h"
#include "framework/resources/loading/asset_bundle_res.h"
#include "framework/resources/files/path_helper.h"

namespace Velorn {

void UILoaderStrategy::OnSyncLoadFinish(IResLoader* loader, AssetBundleRes* res) {
    QueueBundleAssets(loader, res);
}

void UILoaderStrategy::OnAsyncLoadFinish(IResLoader* loader, AssetBundleRes* res) {
    QueueBundleAssets(loader, res);
}

void UILoaderStrategy::QueueBundleAssets(IResLoader* loader, AssetBundleRes* res) {
    if (!loader || !res) return;
    auto bundle = std::dynamic_pointer_cast<engine::AssetBundle>(res->asset());
    if (!bundle || !bundle->loaded()) return;
    std::vector<std::string> names = bundle->GetAllAssetNames();
    // From the last to the first, each at the front: the bundle's own order comes out first.
    for (size_t i = names.size(); i-- > 0;)
        loader->Add2Load(PathHelper::FullAssetPath2Name(names[i]), nullptr, false);
}

}  // namespace Velorn
