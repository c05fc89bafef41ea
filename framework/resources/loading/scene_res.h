// SceneRes: a scene inside an asset package; it is ready as soon as its package is open (the scene
// itself is opened later by name).
#pragma once
#include "framework/resources/loading/asset_res.h"

namespace Velorn {

class SceneRes : public AssetRes {
  public:
    static IResPtr Allocate(const std::string& name);

    bool LoadSync() override;
    void LoadAsync() override { LoadSync(); }
    void Recycle2Cache() override { RecycleTo<SceneRes>(); }
};

}  // namespace Velorn
