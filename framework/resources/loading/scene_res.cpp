#include "framework/resources/loading/scene_res.h"

namespace Velorn {

IResPtr SceneRes::Allocate(const std::string& name) {
    std::shared_ptr<SceneRes> res = ObjectPool<SceneRes>::S()->Allocate();
    if (!res) return nullptr;
    res->SetName(name);
    res->InitAssetBundleName();
    return res;
}

bool SceneRes::LoadSync() {
    if (!CheckLoadAble() || assetBundleName().empty()) return false;
    if (!FindOpenPackage()) return false;
    resState(eResState::kReady);
    return true;
}

}  // namespace Velorn
