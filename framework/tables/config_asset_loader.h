// LoadConfigAsset: a configuration asset of the built-in resources as a fresh working copy, read
// through a pooled resource loader of the given name. nullptr when the asset is missing, or when its
// JSON is damaged (then with an error line that names the asset and the fault).
#pragma once
#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "framework/core/log/log.h"
#include "framework/resources/loading/res_loader.h"

namespace Velorn {

template <class Config>
std::shared_ptr<Config> LoadConfigAsset(const std::string& loaderName, const std::string& path) {
    std::shared_ptr<ResLoader> loader = ResLoader::Allocate(loaderName);
    std::shared_ptr<Config> copy;
    if (auto text = loader->LoadSync<engine::TextAsset>(path)) {
        try {
            copy = Config::FromJson(text->text());
            copy->name(text->name());
        } catch (const std::exception& e) {
            Log::e("Damaged configuration asset {0}: {1}", path, e.what());
        }
    }
    loader->Recycle2Cache();
    return copy;
}

}  // namespace Velorn
