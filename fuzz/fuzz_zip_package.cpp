// Fuzz target of asset packages: any bytes as a package file, opened the way a downloaded package
// is opened, then every asset it names loaded (as the kind its extension registers) and the
// package closed with its assets.
#include <string>

#include "engine/assets/asset_bundle.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string path = fuzz_support::WriteInput("package.ab", fuzz_support::Bytes(data, size));
    std::shared_ptr<engine::AssetBundle> bundle = engine::AssetBundle::LoadFromFile(path);
    if (!bundle) return 0;
    int loads = 0;
    for (const std::string& name : bundle->GetAllAssetNames()) {
        if (++loads > 64) break;
        (void)bundle->Contains(name);
        (void)bundle->LoadAsset(name);
    }
    bundle->Unload(true);
    return 0;
}
