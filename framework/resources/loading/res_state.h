// Load states of a resource and the kind codes of ResFactory::Create(name, assetType).
#pragma once

namespace Velorn {

struct eResState {
    static constexpr short kWaiting = 0;
    static constexpr short kLoading = 1;
    static constexpr short kReady = 2;
    static constexpr short kDisposing = 4;
    static bool isReady(short state) { return state == kReady; }
};

struct eResType {
    static constexpr short kAssetBundle = 0;
    static constexpr short kABAsset = 1;
    static constexpr short kABScene = 2;
    static constexpr short kInternal = 3;
    static constexpr short kNetImageRes = 4;
    static constexpr short kHotUpdateRes = 5;
};

}  // namespace Velorn
